#pragma once
#include <cstdint>

// One rendered glyph of the game's font.
struct Character {
  int32_t texture_ = 0;  // GL texture holding the bitmap (red channel only)
  int32_t width_ = 0;    // bitmap width, pixels
  int32_t rows_ = 0;     // bitmap height, pixels
  int32_t left_ = 0;     // pen to the bitmap's left edge, pixels
  int32_t top_ = 0;      // baseline up to the bitmap's top row, pixels
  int32_t advance_ = 0;  // pen advance, 1/64 pixel
};
