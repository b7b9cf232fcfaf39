#pragma once
#include <optional>

#include <glm/vec2.hpp>

// The window size in pixels as the drawing code sees it: the graphics
// client's window (1280 x 720 while there is none), or a size pinned by a test.
glm::ivec2 GetWindowPixelSize();

// Pins the size every later GetWindowPixelSize returns; nullopt unpins it.
void SetWindowPixelSizeOverride(std::optional<glm::ivec2> size);

// The reference window every draw size is given for.
constexpr int kReferenceWidth = 1280;
constexpr int kReferenceHeight = 720;
