/*
 * Fits the 16:9 picture into a window and converts points between window pixels and device
 * coordinates. FitPicture sets the fields that the conversions read.
 */
#include "graphics/PictureViewport.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace {

// The clamp needs a window side of at least 1. It keeps the picture inside the window and its size
// above zero, since WindowToDevice divides by it.
int Fit(float reference, float scale, int window) {
  return std::clamp(static_cast<int>(std::lround(reference * scale)), 1, window);
}

}  // namespace

PictureViewport FitPicture(int w, int h) {
  PictureViewport picture;
  picture.window = glm::ivec2(std::max(w, 1), std::max(h, 1));
  const glm::vec2 window(picture.window);
  // The tighter side decides: 1024 x 768 gives min(0.8, 1.07) = 0.8, a picture of 1024 x 576 and
  // an origin of (0, 96).
  picture.scale = std::min(window.x / kReferenceWidth, window.y / kReferenceHeight);
  picture.size = glm::ivec2(Fit(kReferenceWidth, picture.scale, picture.window.x),
                            Fit(kReferenceHeight, picture.scale, picture.window.y));
  picture.origin = (picture.window - picture.size) / 2;
  return picture;
}

glm::vec2 PictureViewport::ToDevice(glm::vec2 pixel) const {
  const glm::vec4 device = WindowToDevice() * glm::vec4(pixel, 0.0f, 1.0f);
  return {device.x, device.y};
}

glm::vec2 PictureViewport::ToWindow(glm::vec2 device) const {
  return {static_cast<float>(origin.x) + (device.x + 1.0f) / 2.0f * static_cast<float>(size.x),
          Top() + (1.0f - device.y) / 2.0f * static_cast<float>(size.y)};
}

// Origin counts from the bottom, so an odd spare pixel ends up above the picture.
float PictureViewport::Top() const { return static_cast<float>(window.y - origin.y - size.y); }

glm::mat4 PictureViewport::WindowToDevice() const {
  const float top = Top();
  const glm::vec2 centre(static_cast<float>(origin.x) + size.x / 2.0f, top + size.y / 2.0f);
  const glm::vec2 perPixel = 2.0f / glm::vec2(size);
  const glm::mat4 toDevice = glm::scale(glm::mat4(1.0f), glm::vec3(perPixel.x, -perPixel.y, 1.0f));
  // Moves the centre to zero before scaling; the negative y scale turns y upwards.
  return toDevice * glm::translate(glm::mat4(1.0f), glm::vec3(-centre, 0.0f));
}
