#pragma once
#include <cstdint>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class MessageData;

// The kind of a queued draw; code 2 is never used, any other code draws nothing.
enum DrawType : int32_t {
  kDrawFullScreen = 0,    // covers the picture; only the model's depth is read
  kDrawWorldSprite = 1,   // world units, through the camera
  kDrawText = 3,          // m00/m11 glyph scale, translation the pen start in 1280 x 720 pixels
  kDrawScreenSprite = 4,  // normalised device coordinates
};

// One queued draw of the frame.
struct DrawCall {
  DrawType type_ = kDrawFullScreen;
  std::string texture_;  // registry name; for text only used in error messages
  glm::mat4 model_{1.0f};  // translation z is the depth: larger is farther
  glm::vec2 uvScale_{1.0f, 1.0f};
  glm::vec2 uvTransl_{0.0f, 0.0f};
  glm::vec4 color_{1.0f};  // clamped to 0..1 when queued
  const MessageData* data_ = nullptr;  // the text to draw; not owned, must outlive the flush

  float Depth() const { return model_[3][2]; }
};
