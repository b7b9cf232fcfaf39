#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

// The reference frame everything is laid out in: the world, the interface,
// text and the pointer all work in it, whatever the window's size.
constexpr int kReferenceWidth = 1280;
constexpr int kReferenceHeight = 720;

// Where the 16:9 picture lies in a window: scaled uniformly to fit and
// centred, with black bars above and below (or at the sides) when the window
// is not 16:9.
struct PictureViewport {
  glm::ivec2 window{kReferenceWidth, kReferenceHeight};  // pixels
  glm::ivec2 origin{0, 0};  // the picture's lower-left corner, from the window's lower left
  glm::ivec2 size{kReferenceWidth, kReferenceHeight};  // the picture in pixels
  float scale = 1.0f;  // window pixels per reference pixel

  bool HasBars() const { return size != window; }
  // A window point (origin top left, y down) in device coordinates: the
  // picture spans -1..1 on both axes, so a point on a bar lies beyond.
  glm::vec2 ToDevice(glm::vec2 pixel) const;
  // A device point back to a window point (origin top left, y down).
  glm::vec2 ToWindow(glm::vec2 device) const;
  // ToDevice as a matrix.
  glm::mat4 WindowToDevice() const;
  // The picture's top edge, in window pixels from the window's top.
  float Top() const;
};

// The picture for a window of w x h pixels; a side below one pixel counts as one.
PictureViewport FitPicture(int w, int h);
