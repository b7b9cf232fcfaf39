#include "gameplay/Steering.h"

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
