/*
 * Turns vectors into unit directions, velocities and sprite angles, and keeps a zero vector from
 * being divided by its length.
 */
#include "gameplay/Steering.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace {

template <class V>
V UnitOrZero(V v) {
  const float length = glm::length(v);
  return length > 0.0f ? v / length : V(0.0f);
}

}  // namespace

glm::vec2 DirectionOrZero(glm::vec2 v) { return UnitOrZero(v); }

glm::vec4 DirectionOrZero(glm::vec4 v) { return UnitOrZero(v); }

glm::vec4 VelocityTowards(glm::vec2 from, glm::vec2 to, float speed) {
  const glm::vec2 v = DirectionOrZero(to - from) * speed;
  return {v.x, v.y, 0.0f, 0.0f};
}

float ShotRotation(glm::vec4 n) {
  if (n.x == 0.0f && n.y == 0.0f) return 0.0f;  // no direction: the sprite stays upright
  float degrees = std::atan(n.y / n.x) * 180.0f / 3.1415927f - 90.0f;
  // atan covers only the right half-plane: for n = (-1, 0) it gives 0 - 90 = -90, and the half
  // turn makes that 90.
  if (n.x < 0.0f) degrees += 180.0f;
  return degrees;
}
