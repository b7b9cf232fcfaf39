// Reads raw 32-bit float samples (SDL's disk audio output) and prints
// "<samples> <rms> <peak>" of the part after a given number of samples.
//   audio_level FILE [SKIP_SAMPLES]
#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: audio_level FILE [SKIP_SAMPLES]\n");
    return 2;
  }
  std::FILE* file = std::fopen(argv[1], "rb");
  if (!file) {
    std::printf("0 0 0\n");
    return 0;
  }
  const long skip = argc > 2 ? std::atol(argv[2]) : 0;
  long count = 0, index = 0;
  double sum = 0.0, peak = 0.0;
  float value;
  while (std::fread(&value, sizeof value, 1, file) == 1) {
    if (index++ < skip || !std::isfinite(value)) continue;
    sum += static_cast<double>(value) * value;
    peak = std::fmax(peak, std::fabs(value));
    ++count;
  }
  std::fclose(file);
  std::printf("%ld %.6f %.6f\n", count, count ? std::sqrt(sum / count) : 0.0, peak);
  return 0;
}
