#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "graphics/GlyphTextures.h"

// Hands out glyph texture ids without GL and remembers which are still live.
class FakeGlyphTextures : public GlyphTextures {
 public:
  void BeginUpload() override {}
  int32_t Create(int, int, const unsigned char*) override {
    live_.insert(next_);
    return next_++;
  }
  void Delete(const std::vector<uint32_t>& textures) override {
    for (uint32_t t : textures) live_.erase(static_cast<int32_t>(t));
  }
  std::set<int32_t> live_;
  int32_t next_ = 1;
};
