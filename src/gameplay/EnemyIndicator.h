#pragma once
#include <vector>

#include <glm/vec4.hpp>

// One arrow at an enemy that is about to attack.
struct EnemyIndicator {
  float angle_ = 0.0f;        // radians, counter-clockwise from +x
  float alpha_ = 0.0f;        // opacity factor; may lie outside 0..1
  glm::vec4 position_{0.0f};  // box centre in world units; z, w of the object's position
};

// An arrow for every enemy (a character whose name starts with none of K, P
// and E) that winds up, charges or shoots, on screen or not, in list order.
std::vector<EnemyIndicator> GetEnemyIndicators();
