/*
 * Collects the pictures to be made and writes the JSON lists that describe them. Image and Sheet
 * only store a paint callback and its layout, without drawing anything. The list writers later
 * split the assets by their splash flag, keeping the order in which they were added.
 */
#include "Catalog.h"

#include <cstdio>

// The returned reference lets the caller set flags such as splash, but only until the next Image
// or Sheet call, which may move the vector's storage.
Asset& Catalog::Image(const std::string& name, const std::string& folder, int w, int h,
                      std::function<Canvas()> paint) {
  Asset a;
  a.name = name;
  a.path = folder + "/" + name + ".png";
  a.cellW = w;
  a.cellH = h;
  a.cost = static_cast<double>(w) * h;
  // Drops the frame index so images and sheets are painted through the same call.
  a.paint = [paint](int) { return paint(); };
  assets_.push_back(std::move(a));
  return assets_.back();
}

Asset& Catalog::Sheet(const std::string& name, const std::string& folder, int frames, int cellW, int cellH,
                      float frameDuration, bool loop, std::function<Canvas(int frame)> paint) {
  Asset a;
  a.name = name;
  a.path = folder + "/" + name + ".png";
  a.frames = frames;
  a.cols = frames < 4 ? frames : 4;
  // Rounds up so a partly filled last row counts: 10 frames give 4 columns and 3 rows. frames must
  // be at least 1, or this divides by zero.
  a.rows = (frames + a.cols - 1) / a.cols;
  a.cellW = cellW;
  a.cellH = cellH;
  a.frameDuration = frameDuration;
  a.loop = loop;
  a.contact = true;
  a.cost = static_cast<double>(cellW) * cellH * frames * 4;
  a.paint = std::move(paint);
  assets_.push_back(std::move(a));
  return assets_.back();
}

namespace {
std::string Number(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.3g", v);
  std::string s = buf;
  if (s.find('.') == std::string::npos && s.find('e') == std::string::npos) s += ".0";
  return s;
}

std::string Wrap(const std::vector<std::string>& rows) {
  std::string out = "{\n    \"value0\": [";
  for (size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n        " : "\n        ") + rows[i];
  out += rows.empty() ? "]\n}\n" : "\n    ]\n}\n";
  return out;
}
}  // namespace

// Names and paths are inserted unescaped, so they must not contain quotes or backslashes.
std::string TextureListJson(const std::vector<Asset>& assets, bool splash) {
  std::vector<std::string> rows;
  for (const Asset& a : assets) {
    if (a.splash != splash) continue;
    rows.push_back("{\"name_\": \"" + a.name + "\", \"path_\": \"" + a.path + "\", \"rows_\": " +
                   std::to_string(a.rows) + ", \"cols_\": " + std::to_string(a.cols) + "}");
  }
  return Wrap(rows);
}

std::string AnimationListJson(const std::vector<Asset>& assets, bool splash) {
  std::vector<std::string> rows;
  for (const Asset& a : assets) {
    // Plain images keep frames at 0 and so appear only in the texture list.
    if (a.splash != splash || a.frames == 0) continue;
    rows.push_back("{\"animationName_\": \"" + a.name + "\", \"maxFrames_\": " + std::to_string(a.frames) +
                   ", \"frameDuration_\": " + Number(a.frameDuration) +
                   ", \"isLooping_\": " + (a.loop ? "true" : "false") + "}");
  }
  return Wrap(rows);
}
