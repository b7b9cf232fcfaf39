// Judges the game's 16:9 picture inside a screenshot of any size, where it
// should stand centred in its area (the screen, or a window's rectangle) with
// black bars beside or above and below it.
//   picture_compare compare SHOT[:X,Y,W,H] REF[:X,Y,W,H] [X0 Y0 X1 Y1]
//     Both pictures averaged down to the smaller one's pixels and compared,
//     within the rectangle given in 1280 x 720 reference units (default all):
//     prints "MEAN SHARE", the mean difference per channel (0..255) and the
//     share of pixels off by more than 48 in some channel.
//   picture_compare bars SHOT[:X,Y,W,H]
//     prints "TOP BOTTOM LEFT RIGHT", the black rows and columns at each edge
//     of the area (a row or column counts when nearly all of it is black).
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr double kRefWidth = 1280.0;
constexpr double kRefHeight = 720.0;
constexpr int kFarOff = 48;      // a channel this far off makes a pixel differ
constexpr int kBlack = 12;       // brightest channel a bar pixel may have
constexpr double kBarShare = 0.995;

struct Image {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  double ax = 0, ay = 0, aw = 0, ah = 0;  // the area the picture is centred in
  const unsigned char* At(int x, int y) const { return px + 3 * (static_cast<long>(y) * w + x); }
};

// Reads FILE[:X,Y,W,H]; without an area the whole image is the area.
bool Load(const std::string& arg, Image& image) {
  std::string path = arg;
  int x = 0, y = 0, w = 0, h = 0;
  const size_t colon = arg.rfind(':');
  const bool area = colon != std::string::npos &&
                    std::sscanf(arg.c_str() + colon + 1, "%d,%d,%d,%d", &x, &y, &w, &h) == 4;
  if (area) path = arg.substr(0, colon);
  int n = 0;
  image.px = stbi_load(path.c_str(), &image.w, &image.h, &n, 3);
  if (!image.px) {
    std::fprintf(stderr, "picture_compare: cannot read %s\n", path.c_str());
    return false;
  }
  if (!area) w = image.w, h = image.h;
  if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > image.w || y + h > image.h) {
    std::fprintf(stderr, "picture_compare: area %d,%d,%dx%d outside %s\n", x, y, w, h, path.c_str());
    return false;
  }
  image.ax = x, image.ay = y, image.aw = w, image.ah = h;
  return true;
}

struct Rect {
  double x, y, w, h;
};

// The 16:9 picture centred in the image's area, uniformly scaled.
Rect Picture(const Image& image) {
  const double s = std::min(image.aw / kRefWidth, image.ah / kRefHeight);
  const double w = kRefWidth * s, h = kRefHeight * s;
  return {image.ax + (image.aw - w) / 2.0, image.ay + (image.ah - h) / 2.0, w, h};
}

// The colour averaged over a box of the image, each pixel weighted by how much of it the box covers.
void Average(const Image& image, double x0, double y0, double x1, double y1, double out[3]) {
  double sum[3] = {0, 0, 0}, weight = 0;
  const int px0 = std::max(0, static_cast<int>(std::floor(x0))), px1 = std::min(image.w, static_cast<int>(std::ceil(x1)));
  const int py0 = std::max(0, static_cast<int>(std::floor(y0))), py1 = std::min(image.h, static_cast<int>(std::ceil(y1)));
  for (int y = py0; y < py1; ++y) {
    const double wy = std::min(y1, y + 1.0) - std::max(y0, static_cast<double>(y));
    for (int x = px0; x < px1; ++x) {
      const double wgt = wy * (std::min(x1, x + 1.0) - std::max(x0, static_cast<double>(x)));
      if (wgt <= 0) continue;
      const unsigned char* p = image.At(x, y);
      for (int i = 0; i < 3; ++i) sum[i] += wgt * p[i];
      weight += wgt;
    }
  }
  for (int i = 0; i < 3; ++i) out[i] = weight > 0 ? sum[i] / weight : 0;
}

int Compare(const Image& a, const Image& b, const double rect[4]) {
  const Rect pa = Picture(a), pb = Picture(b);
  const int gw = static_cast<int>(std::lround(std::min(pa.w, pb.w)));
  const int gh = static_cast<int>(std::lround(std::min(pa.h, pb.h)));
  if (gw <= 0 || gh <= 0) return 2;
  double total = 0;
  long cells = 0, off = 0;
  for (int j = 0; j < gh; ++j) {
    const double ry = (j + 0.5) * kRefHeight / gh;
    if (ry < rect[1] || ry >= rect[3]) continue;
    for (int i = 0; i < gw; ++i) {
      const double rx = (i + 0.5) * kRefWidth / gw;
      if (rx < rect[0] || rx >= rect[2]) continue;
      double ca[3], cb[3];
      Average(a, pa.x + i * pa.w / gw, pa.y + j * pa.h / gh, pa.x + (i + 1) * pa.w / gw, pa.y + (j + 1) * pa.h / gh, ca);
      Average(b, pb.x + i * pb.w / gw, pb.y + j * pb.h / gh, pb.x + (i + 1) * pb.w / gw, pb.y + (j + 1) * pb.h / gh, cb);
      double worst = 0;
      for (int c = 0; c < 3; ++c) {
        const double d = std::fabs(ca[c] - cb[c]);
        total += d;
        worst = std::max(worst, d);
      }
      ++cells;
      off += worst > kFarOff ? 1 : 0;
    }
  }
  if (cells == 0) return 2;
  std::printf("%.2f %.4f\n", total / (3.0 * cells), static_cast<double>(off) / cells);
  return 0;
}

bool IsBlack(const unsigned char* p) { return p[0] <= kBlack && p[1] <= kBlack && p[2] <= kBlack; }

// Whether nearly all of row y (horizontal) or column x (vertical) of the area is black.
bool BlackLine(const Image& image, int at, bool row) {
  const int from = static_cast<int>(row ? image.ax : image.ay);
  const int count = static_cast<int>(row ? image.aw : image.ah);
  long black = 0;
  for (int k = from; k < from + count; ++k) black += IsBlack(row ? image.At(k, at) : image.At(at, k)) ? 1 : 0;
  return black >= kBarShare * count;
}

int Bars(const Image& image) {
  const int x0 = static_cast<int>(image.ax), y0 = static_cast<int>(image.ay);
  const int x1 = x0 + static_cast<int>(image.aw), y1 = y0 + static_cast<int>(image.ah);
  int top = 0, bottom = 0, left = 0, right = 0;
  while (y0 + top < y1 && BlackLine(image, y0 + top, true)) ++top;
  while (y1 - 1 - bottom > y0 + top && BlackLine(image, y1 - 1 - bottom, true)) ++bottom;
  while (x0 + left < x1 && BlackLine(image, x0 + left, false)) ++left;
  while (x1 - 1 - right > x0 + left && BlackLine(image, x1 - 1 - right, false)) ++right;
  std::printf("%d %d %d %d\n", top, bottom, left, right);
  return 0;
}

int Usage() {
  std::fprintf(stderr,
               "usage: picture_compare compare SHOT[:X,Y,W,H] REF[:X,Y,W,H] [X0 Y0 X1 Y1]\n"
               "       picture_compare bars SHOT[:X,Y,W,H]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && !std::strcmp(argv[1], "bars")) {
    Image image;
    return Load(argv[2], image) ? Bars(image) : 2;
  }
  if ((argc != 4 && argc != 8) || std::strcmp(argv[1], "compare")) return Usage();
  Image a, b;
  if (!Load(argv[2], a) || !Load(argv[3], b)) return 2;
  double rect[4] = {0, 0, kRefWidth, kRefHeight};
  if (argc == 8) {
    for (int i = 0; i < 4; ++i) rect[i] = std::atof(argv[4 + i]);
  }
  return Compare(a, b, rect);
}
