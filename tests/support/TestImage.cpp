/*
 * Writes RGBA pictures as PNG files, four bytes a pixel with no padding between rows, and returns
 * false when writing fails.
 */
#include "support/TestImage.h"

#include <stb/stb_image_write.h>

bool WritePngPixels(const std::string& path, int width, int height, const uint8_t* rgba) {
  return stbi_write_png(path.c_str(), width, height, 4, rgba, width * 4) != 0;
}

bool WriteSolidPng(const std::string& path, int width, int height, Rgba colour) {
  return WriteTestPng(path, width, height, [&](int, int) { return colour; });
}
