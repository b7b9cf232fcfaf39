// assetgen: paints the game's pictures into the run-time tree, writes the
// texture and animation lists they belong to, and a contact sheet of the cast.
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <stb_image_write.h>

#include "Art.h"
#include "Catalog.h"
#include "Icon.h"
#include "Text.h"
#include "World.h"

namespace fs = std::filesystem;

namespace {

// An empty string means the flag was not given, and main decides from that which steps to run.
struct Options {
  std::string runDir, font, textFont, lists, contactSheet, only, icons;
  bool paint = true;
};

// Flags are read left to right, and a repeated flag keeps its last value. The lambda moves i past
// the value it takes, so the loop does not read that value as a flag.
bool ParseArgs(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&](std::string& dst) {
      if (i + 1 >= argc) return false;
      dst = argv[++i];
      return true;
    };
    if (a == "--run-dir" && next(o.runDir)) continue;
    if (a == "--font" && next(o.font)) continue;
    if (a == "--text-font" && next(o.textFont)) continue;
    if (a == "--lists" && next(o.lists)) continue;
    if (a == "--contact-sheet" && next(o.contactSheet)) continue;
    if (a == "--only" && next(o.only)) continue;
    if (a == "--icons" && next(o.icons)) continue;
    if (a == "--lists-only") {
      o.paint = false;
      continue;
    }
    // A known flag at the end of the line also lands here: next() returns false, no later name
    // matches, and the flag is reported as incomplete.
    std::fprintf(stderr, "assetgen: unknown or incomplete argument %s\n", a.c_str());
    return false;
  }
  return true;
}

// Missing parent folders are created first, because ofstream does not make them. Binary mode keeps
// each "\n" as one byte on Windows too.
bool WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

// The dirt the floor is painted with, as the level's floor-material table.
std::string FloorMaterialJson() {
  std::vector<std::string> rows;
  // The cast drops the fraction towards zero, so -12.7 becomes "-12.0". Region bounds therefore
  // reach the table as whole units.
  auto num = [](float v) { return std::to_string(static_cast<int>(v)) + ".0"; };
  for (const world::DirtRegion& r : world::DirtRegions())
    rows.push_back(std::string("{\"material_\": 1, \"isometric_\": ") + (r.isometric ? "true" : "false") +
                   ", \"lowerLeft_\": {\"x\": " + num(r.llx) + ", \"y\": " + num(r.lly) +
                   "}, \"upperRight_\": {\"x\": " + num(r.urx) + ", \"y\": " + num(r.ury) + "}}");
  std::string out = "{\n    \"value0\": [";
  // The comma goes before each row but the first, which leaves none trailing after the last, as
  // JSON requires.
  for (size_t i = 0; i < rows.size(); ++i) out += (i ? ",\n        " : "\n        ") + rows[i];
  return out + "\n    ]\n}\n";
}

void WriteLists(const std::vector<Asset>& assets, const fs::path& dir) {
  WriteText(dir / "Levels/Level2/floormaterial.json", FloorMaterialJson());
  WriteText(dir / "AllTextures.json", TextureListJson(assets, false));
  WriteText(dir / "SplashAndLoadingTextures.json", TextureListJson(assets, true));
  WriteText(dir / "AllAnimations.json", AnimationListJson(assets, false));
  WriteText(dir / "SplashAndLoadingAnimations.json", AnimationListJson(assets, true));
}

// Paints one asset (every frame into its grid) and writes its file.
bool Render(const Asset& a, const fs::path& runDir, Canvas& firstFrame) {
  auto start = std::chrono::steady_clock::now();
  Canvas sheet(a.cols * a.cellW, a.rows * a.cellH);
  // A frame count of 0 marks a still picture, which is painted once as frame 0.
  int frames = a.frames == 0 ? 1 : a.frames;
  for (int f = 0; f < frames; ++f) {
    Canvas cell = a.paint(f);
    // The copy has to be taken before the move below empties the cell. Without the contact flag
    // the caller's canvas stays as it was.
    if (f == 0 && a.contact) firstFrame = cell;
    // A lone picture becomes the sheet itself, which saves a copy and keeps the size it was
    // painted at.
    if (frames == 1 && a.cols == 1 && a.rows == 1) {
      sheet = std::move(cell);
      break;
    }
    // Frames fill the grid row by row: with 4 columns, frame 6 lands in column 2 of row 1.
    sheet.Draw(cell, (f % a.cols) * a.cellW, (f / a.cols) * a.cellH);
  }
  fs::path out = runDir / a.path;
  fs::create_directories(out.parent_path());
  auto painted = std::chrono::steady_clock::now();
  bool ok = sheet.WritePng(out.string());
  if (std::getenv("ASSETGEN_TIMING")) {
    auto done = std::chrono::steady_clock::now();
    std::fprintf(stderr, "%s: paint %.2f s, write %.2f s\n", a.name.c_str(),
                 std::chrono::duration<double>(painted - start).count(), std::chrono::duration<double>(done - painted).count());
  }
  return ok;
}

// The desktop icon at every size, as DIR/<size>.png.
bool WriteIcons(const fs::path& dir) {
  fs::create_directories(dir);
  bool ok = true;
  // WritePng stands before "&& ok", so the remaining sizes are still written after one has failed.
  for (int size : kIconSizes) ok = GameIcon(size).WritePng((dir / (std::to_string(size) + ".png")).string()) && ok;
  return ok;
}

// Lays every sheet's first frame out on one page, largest cells scaled down.
void WriteContactSheet(const std::vector<Asset>& assets, const std::vector<Canvas>& firsts, const std::string& path) {
  const int cell = 136, perRow = 16;
  std::vector<size_t> shown;
  // An asset that was never painted has an empty canvas and is left out, which also keeps the
  // scale below from dividing by zero.
  for (size_t i = 0; i < assets.size(); ++i)
    if (assets[i].contact && firsts[i].Width() > 0) shown.push_back(i);
  // Rounds up to whole rows: 33 pictures give (33 + 15) / 16 = 3.
  int rows = static_cast<int>((shown.size() + perRow - 1) / perRow);
  Canvas page(perRow * cell, rows * cell, Rgb(0x6f8f5a));
  for (size_t k = 0; k < shown.size(); ++k) {
    const Canvas& c = firsts[shown[k]];
    int cx = static_cast<int>(k % perRow) * cell, cy = static_cast<int>(k / perRow) * cell;
    // A checker of two greens shows where the sprite is transparent.
    for (int y = 0; y < cell; ++y)
      for (int x = 0; x < cell; ++x)
        page.At(cx + x, cy + y) = (((x / 8) + (y / 8)) % 2) ? Rgb(0x7d9c66) : Rgb(0x739260);
    // Leaves at least 4 pixels on every side and never enlarges. A 512x256 frame gets s = 128 /
    // 512 = 0.25, so it is drawn 128x64 at offset (4, 36) in its cell.
    float s = std::min(1.0f, (cell - 8.0f) / std::max(c.Width(), c.Height()));
    float w = c.Width() * s, h = c.Height() * s;
    page.DrawScaled(c, cx + (cell - w) / 2, cy + (cell - h) / 2, w, h);
  }
  page.WritePng(path);
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!ParseArgs(argc, argv, opt)) return 2;
  // Icons are a mode of their own: they need neither run folder nor font, and the other flags are
  // ignored.
  if (!opt.icons.empty()) return WriteIcons(opt.icons) ? 0 : 1;
  if (opt.paint && (opt.runDir.empty() || opt.font.empty())) {
    std::fprintf(stderr, "usage: assetgen --run-dir DIR --font TTF [--text-font TTF] [--lists DIR] "
                         "[--contact-sheet PNG] [--only NAMEPART] [--lists-only] | --icons DIR\n");
    return 2;
  }

  Catalog cat;
  AddScreens(cat);
  AddInterface(cat);
  AddCharacters(cat);
  AddEnemies(cat);
  AddScenery(cat);
  AddEffects(cat);
  AddMaps(cat);
  AddHudExtras(cat);
  std::vector<Asset>& assets = cat.Assets();
  // The contact sheet shows the whole cast: every sheet's first frame and the scenery.
  for (Asset& a : assets)
    if (a.path.rfind("Assets/Environment/Scenery/", 0) == 0 || a.path.rfind("Assets/Characters/", 0) == 0) a.contact = true;

  // The lists cover the whole catalogue whatever --only says, and they need no font, so
  // --lists-only can stop right after them.
  if (!opt.lists.empty()) WriteLists(assets, opt.lists);
  if (!opt.paint) return 0;

  if (!TitleFont().Load(opt.font) || !BodyFont().Load(opt.textFont.empty() ? opt.font : opt.textFont)) {
    std::fprintf(stderr, "assetgen: cannot read the font %s\n", opt.font.c_str());
    return 1;
  }
  // The "up" filter decodes fastest in the single-threaded loader, at about the same size.
  stbi_write_png_compression_level = 6;
  stbi_write_force_png_filter = 2;

  // Biggest jobs first, so no core waits on one long chunk at the end.
  std::vector<size_t> order;
  // Holds indices rather than assets, so that a job still finds its slot in firsts after sorting.
  // --only matches any part of the name.
  for (size_t i = 0; i < assets.size(); ++i)
    if (opt.only.empty() || assets[i].name.find(opt.only) != std::string::npos) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return assets[a].cost > assets[b].cost; });

  // One slot per asset, sized before the threads start and not resized afterwards. Each worker
  // writes only the slot of the job it drew, so no lock is needed.
  std::vector<Canvas> firsts(assets.size());
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex logMutex;
  // hardware_concurrency may return 0 when the count is unknown, and at least one worker must run.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      // The atomic increment hands each position to exactly one worker. A worker stops when its
      // number is past the end.
      for (size_t k = next++; k < order.size(); k = next++) {
        size_t i = order[k];
        if (!Render(assets[i], opt.runDir, firsts[i])) {
          // The lock keeps messages from different workers apart. A failed write is counted and
          // the remaining jobs go on.
          std::lock_guard<std::mutex> lock(logMutex);
          std::fprintf(stderr, "assetgen: could not write %s\n", assets[i].path.c_str());
          ++failures;
        }
      }
    });
  // The canvases and the failure count are complete only once all workers have ended.
  for (std::thread& t : pool) t.join();

  double bytes = 0;
  for (const Asset& a : assets) bytes += 4.0 * a.cols * a.cellW * a.rows * a.cellH;
  std::printf("assetgen: %zu textures painted, %.1f MB when decoded (RGBA)\n", order.size(), bytes / 1e6);
  // With --only most slots could be empty, so a page is made for full runs alone.
  if (!opt.contactSheet.empty() && opt.only.empty()) WriteContactSheet(assets, firsts, opt.contactSheet);
  return failures ? 1 : 0;
}
