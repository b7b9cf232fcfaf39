#include "graphics/textures/DecodedImage.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

// Far larger than any picture of the game (the biggest is 3072 x 1728); a
// damaged header claiming more would have the decoder allocate gigabytes
// before it fails. Such a picture is a failed texture like an unreadable one.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 8192LL * 8192LL;
constexpr size_t kMaxFileBytes = size_t{256} << 20;

// The whole file, read once (it may be a pipe, which cannot be read twice);
// the reason when it cannot be read or is beyond any picture's size.
const char* ReadWhole(const std::string& path, std::vector<stbi_uc>& bytes) {
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return "the file is missing or cannot be opened";
  stbi_uc chunk[65536];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0 && bytes.size() <= kMaxFileBytes) {
    bytes.insert(bytes.end(), chunk, chunk + got);
  }
  std::fclose(file);
  if (bytes.size() > kMaxFileBytes) return "the file is larger than any picture of the game";
  return bytes.empty() ? "the file is empty" : nullptr;
}

// False for a PNG with a chunk longer than the file: the decoder would grow
// its buffer to the claimed length before it finds the data missing.
bool ChunksFit(const std::vector<stbi_uc>& bytes) {
  static const stbi_uc kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, bytes.begin())) return true;
  size_t at = 8;
  while (at + 8 <= bytes.size()) {
    const size_t length = (size_t{bytes[at]} << 24) | (size_t{bytes[at + 1]} << 16) | (size_t{bytes[at + 2]} << 8) |
                          size_t{bytes[at + 3]};
    if (length > bytes.size() - at - 8) return false;
    at += 12 + length;  // length, type, data, check sum
  }
  return true;
}

const char* const kCutShort = "the file is cut short or damaged";

// Why the bytes are no picture the decoder may be given; empty when they may
// be one, whose size is then read.
std::string Unfit(const std::vector<stbi_uc>& bytes, int& width, int& height) {
  if (!ChunksFit(bytes)) return kCutShort;
  int channels = 0;
  if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels)) {
    return "the file is no picture the game can read";
  }
  if (width <= kMaxSide && height <= kMaxSide && static_cast<long long>(width) * height <= kMaxPixels) return "";
  return "the picture's size, " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels, is beyond any the game draws";
}

// Stops at the first pixel that lets anything through, which in a sprite sheet
// is usually in its first row.
bool AllAlphaFull(const unsigned char* rgba, size_t pixels) {
  for (size_t i = 0; i < pixels; ++i) {
    if (rgba[i * 4 + 3] != 255) return false;
  }
  return true;
}

}  // namespace

void DecodedImage::Free::operator()(unsigned char* pixels) const { stbi_image_free(pixels); }

DecodedImage DecodedImage::Failed(std::string reason) {
  DecodedImage image;
  image.failure_ = std::move(reason);
  return image;
}

DecodedImage DecodedImage::FromFile(const std::string& path) {
  DecodedImage image;
  image.fileDamaged_ = true;
  std::vector<stbi_uc> bytes;
  if (const char* unread = ReadWhole(path, bytes)) {
    image.failure_ = unread;
    return image;
  }
  const int length = static_cast<int>(bytes.size());
  int width = 0, height = 0, channels = 0;
  image.failure_ = Unfit(bytes, width, height);
  if (!image.failure_.empty()) return image;
  image.pixels_.reset(stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4));
  if (!image.pixels_) {
    image.failure_ = kCutShort;
    return image;
  }
  image.width_ = width;
  image.height_ = height;
  image.opaque_ = AllAlphaFull(image.pixels_.get(), static_cast<size_t>(width) * height);
  return image;
}
