#pragma once
#include <memory>
#include <string>

// One picture decoded to 8-bit RGBA, bottom row first, as the texture upload
// wants it; no pixels when the file could not be read or decoded.
class DecodedImage {
 public:
  DecodedImage() = default;
  // Decodes the file; pictures beyond any the game has, or with a damaged
  // header or chunk that would make the decoder allocate without bound, fail.
  static DecodedImage FromFile(const std::string& path);
  // A picture that failed for a reason of its own, not the file's (memory ran out).
  static DecodedImage Failed(std::string reason);

  const unsigned char* Pixels() const { return pixels_.get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Every pixel's alpha is full: drawn without blending, it looks the same.
  bool Opaque() const { return opaque_; }
  // Why there are no pixels, as a player reads it ("the file is missing"); empty with pixels.
  const std::string& Failure() const { return failure_; }
  // The file itself is to blame (missing, cut short, no picture, too large).
  bool FileIsDamaged() const { return !pixels_ && fileDamaged_; }

 private:
  struct Free {
    void operator()(unsigned char* pixels) const;
  };
  std::unique_ptr<unsigned char, Free> pixels_;
  int width_ = 0;
  int height_ = 0;
  bool opaque_ = false;
  std::string failure_;
  bool fileDamaged_ = false;
};
