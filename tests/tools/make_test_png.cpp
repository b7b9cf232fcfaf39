// Writes a PNG for the end-to-end scripts.
//   make_test_png FILE W H R G B A   one colour
//   make_test_png FILE W H noise     fixed-seed noise (slow to decode)
#include <stb/stb_image_write.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: make_test_png FILE W H (R G B A | noise)\n");
    return 2;
  }
  const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
  if (w <= 0 || h <= 0) return 2;
  const bool noise = !std::strcmp(argv[4], "noise");
  if (!noise && argc < 8) return 2;
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
  unsigned state = 12345u;
  for (size_t i = 0; i < px.size(); ++i) {
    if (noise) {
      state = state * 1103515245u + 12345u;
      px[i] = (i % 4 == 3) ? 255 : static_cast<unsigned char>(state >> 24);
    } else {
      px[i] = static_cast<unsigned char>(std::atoi(argv[4 + i % 4]));
    }
  }
  return stbi_write_png(argv[1], w, h, 4, px.data(), w * 4) ? 0 : 1;
}
