// Compares a rectangle of a screenshot with a picture stretched over the whole
// screen, as a full-screen quad draws it, optionally under a veil:
//   screen_match SHOT IMAGE X0 Y0 X1 Y1 TOL [VEIL_IMAGE ALPHA]
// prints the share (0..1) of the rectangle's pixels within TOL of the expected
// colour, expected = image * (1 - ALPHA) + veil * ALPHA (the veil's centre colour).
#include <stb/stb_image.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Image {
  int w = 0, h = 0;
  unsigned char* px = nullptr;
  const unsigned char* At(int x, int y) const { return px + 3 * (static_cast<long>(y) * w + x); }
};

bool Load(const char* path, Image& image) {
  int n = 0;
  image.px = stbi_load(path, &image.w, &image.h, &n, 3);
  if (!image.px) std::fprintf(stderr, "screen_match: cannot read %s\n", path);
  return image.px != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 8 && argc != 10) {
    std::fprintf(stderr, "usage: screen_match SHOT IMAGE X0 Y0 X1 Y1 TOL [VEIL_IMAGE ALPHA]\n");
    return 2;
  }
  Image shot, image, veil;
  if (!Load(argv[1], shot) || !Load(argv[2], image)) return 2;
  const int x0 = std::atoi(argv[3]), y0 = std::atoi(argv[4]);
  const int x1 = std::atoi(argv[5]), y1 = std::atoi(argv[6]);
  const int tol = std::atoi(argv[7]);
  float alpha = 0.0f;
  float veilColour[3] = {0.0f, 0.0f, 0.0f};
  if (argc == 10) {
    if (!Load(argv[8], veil)) return 2;
    alpha = static_cast<float>(std::atof(argv[9]));
    const unsigned char* c = veil.At(veil.w / 2, veil.h / 2);
    for (int i = 0; i < 3; ++i) veilColour[i] = c[i];
  }
  if (x0 < 0 || y0 < 0 || x1 > shot.w || y1 > shot.h || x0 >= x1 || y0 >= y1) return 2;
  long hits = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const unsigned char* s = shot.At(x, y);
      const unsigned char* p = image.At(x * image.w / shot.w, y * image.h / shot.h);
      bool close = true;
      for (int i = 0; i < 3 && close; ++i) {
        const float expected = p[i] * (1.0f - alpha) + veilColour[i] * alpha;
        close = std::abs(s[i] - static_cast<int>(expected + 0.5f)) <= tol;
      }
      hits += close ? 1 : 0;
    }
  }
  std::printf("%.4f\n", static_cast<double>(hits) / (static_cast<double>(x1 - x0) * (y1 - y0)));
  return 0;
}
