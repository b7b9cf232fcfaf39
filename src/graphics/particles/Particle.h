#pragma once
#include <cstdint>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// One record of an emitter's pool. A free record has lifetime_ -1; only the
// death step marks a record free, so a record with any other lifetime is in use.
struct Particle {
  float age_ = 0.0f;        // seconds in the current keyframe
  float lifetime_ = -1.0f;  // seconds the current keyframe lasts
  std::int32_t keyframe_ = 0;
  std::int32_t animationId_ = 0;  // animated archetypes: the playing instance
  glm::mat4 transform_{0.0f};     // model matrix; its translation z is the depth
  glm::vec4 position_{0.0f};
  glm::vec4 velocity_{0.0f};
  float acceleration_ = 0.0f;   // velocity factor, or y acceleration (Quadratic)
  float direction_ = 0.0f;      // radians
  float baseDirection_ = 0.0f;  // direction the keyframe started from
  float amplitude_ = 0.0f;      // Sin Wave
  float frequency_ = 0.0f;      // Sin Wave, per world unit
  glm::vec4 center_{0.0f};      // Ellipse
  float radiusX_ = 0.0f;
  float radiusY_ = 0.0f;
  float angle_ = 0.0f;
  float angularVelocity_ = 0.0f;
  float rotation_ = 0.0f;  // sprite rotation, radians
  float rotationVelocity_ = 0.0f;
  float rotationFactor_ = 0.0f;  // multiplies the spin every update
  float opacity_ = 0.0f;
  float opacityVelocity_ = 0.0f;      // kept; no effect
  float opacityAcceleration_ = 0.0f;  // kept; no effect
  glm::vec2 cellSize_{0.0f};          // one sprite-sheet cell, pixels
  std::string texture_;
  std::int32_t assetIndex_ = 0;  // index of texture_ in the archetype's assets
};
