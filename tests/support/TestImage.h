#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

using Rgba = std::array<uint8_t, 4>;

bool WritePngPixels(const std::string& path, int width, int height, const uint8_t* rgba);

// Writes a width x height PNG whose pixel (x, y), y from the top, is colour(x, y).
template <class ColourAt>
bool WriteTestPng(const std::string& path, int width, int height, ColourAt colour) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const Rgba c = colour(x, y);
      for (int i = 0; i < 4; ++i) pixels[(static_cast<size_t>(y) * width + x) * 4 + i] = c[i];
    }
  }
  return WritePngPixels(path, width, height, pixels.data());
}

// A PNG of one colour.
bool WriteSolidPng(const std::string& path, int width, int height, Rgba colour);
