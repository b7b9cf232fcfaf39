// Reads pixels of a screenshot for the end-to-end scripts.
//   pixel_probe FILE at X Y             prints "R G B" of one pixel
//   pixel_probe FILE share R G B [TOL]  prints the share (0..1) of pixels within TOL of the colour
//   pixel_probe FILE colours            prints how many distinct colours the image holds
//   pixel_probe FILE commonest          prints the share (0..1) of pixels of its commonest colour
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: pixel_probe FILE at X Y | share R G B [TOL] | colours | commonest\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* px = stbi_load(argv[1], &w, &h, &n, 3);
  if (!px) {
    std::fprintf(stderr, "pixel_probe: cannot read %s\n", argv[1]);
    return 2;
  }
  const char* mode = argv[2];
  if (!std::strcmp(mode, "at") && argc >= 5) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    if (x < 0 || y < 0 || x >= w || y >= h) return 2;
    const unsigned char* p = px + 3 * (y * w + x);
    std::printf("%d %d %d\n", p[0], p[1], p[2]);
  } else if (!std::strcmp(mode, "share") && argc >= 6) {
    const int r = std::atoi(argv[3]), g = std::atoi(argv[4]), b = std::atoi(argv[5]);
    const int tol = argc >= 7 ? std::atoi(argv[6]) : 2;
    long hits = 0;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
      const unsigned char* p = px + 3 * i;
      if (std::abs(p[0] - r) <= tol && std::abs(p[1] - g) <= tol && std::abs(p[2] - b) <= tol) ++hits;
    }
    std::printf("%.4f\n", static_cast<double>(hits) / (static_cast<double>(w) * h));
  } else if (!std::strcmp(mode, "colours")) {
    std::set<long> colours;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
      const unsigned char* p = px + 3 * i;
      colours.insert((p[0] << 16) | (p[1] << 8) | p[2]);
    }
    std::printf("%zu\n", colours.size());
  } else if (!std::strcmp(mode, "commonest")) {
    std::map<long, long> counts;
    long most = 0;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
      const unsigned char* p = px + 3 * i;
      most = std::max(most, ++counts[(p[0] << 16) | (p[1] << 8) | p[2]]);
    }
    std::printf("%.4f\n", static_cast<double>(most) / (static_cast<double>(w) * h));
  } else {
    stbi_image_free(px);
    return 2;
  }
  stbi_image_free(px);
  return 0;
}
