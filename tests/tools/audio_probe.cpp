// Reads raw audio samples (SDL's disk audio output) and prints the share (0..1)
// of bytes that are not zero: silence in a signed or float format is all zeros.
//   audio_probe FILE
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: audio_probe FILE\n");
    return 2;
  }
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f) {
    std::fprintf(stderr, "audio_probe: cannot read %s\n", argv[1]);
    return 2;
  }
  long total = 0, loud = 0;
  unsigned char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
    for (size_t i = 0; i < n; ++i) loud += buffer[i] != 0 ? 1 : 0;
    total += static_cast<long>(n);
  }
  std::fclose(f);
  std::printf("%.4f\n", total > 0 ? static_cast<double>(loud) / static_cast<double>(total) : 0.0);
  return 0;
}
