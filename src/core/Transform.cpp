/*
 * Builds an object's model matrix; points are scaled first, then rotated, then moved.
 */
#include "core/Transform.h"

#include <cereal/types/polymorphic.hpp>
#include <glm/gtc/matrix_transform.hpp>

glm::mat4 Transform::GetMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(position_.x, position_.y, position_.z));
  // Degrees to radians: 90 becomes about 1.5708.
  m = glm::rotate(m, rotation_ * 0.017453292f, glm::vec3(0.0f, 0.0f, 1.0f));
  return glm::scale(m, glm::vec3(scale_.x, scale_.y, 1.0f));
}

CEREAL_REGISTER_TYPE(Transform)
