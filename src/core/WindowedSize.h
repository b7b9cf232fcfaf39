#pragma once
#include <glm/vec2.hpp>

// The window's size when it is not fullscreen: what a new window opens at, and
// the bounds that Quilm.ini, the command line and a resize are held to. Below
// 320 x 180 the picture cannot be read; no display is larger than 16384.
constexpr int kDefaultWindowedWidth = 1280;
constexpr int kDefaultWindowedHeight = 720;
constexpr int kMinWindowedWidth = 320;
constexpr int kMinWindowedHeight = 180;
constexpr int kMaxWindowedSide = 16384;

constexpr bool IsWindowedWidth(int width) { return width >= kMinWindowedWidth && width <= kMaxWindowedSide; }
constexpr bool IsWindowedHeight(int height) { return height >= kMinWindowedHeight && height <= kMaxWindowedSide; }
inline bool IsWindowedSize(glm::ivec2 size) { return IsWindowedWidth(size.x) && IsWindowedHeight(size.y); }
