#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

// One minimap entry.
struct MinimapObject {
  // 0 a spirit, 1 another character (not a projectile), 2 the spirits' tree, 3 a barrier.
  std::int32_t kind_ = 0;
  glm::vec4 position_{0.0f};  // x, y in world units; z, w of the object's position
};

// The minimap's entries of the objects near the view, in list order: the
// characters at their box centres, the first "KodamaTree" at its position, the
// barriers at their box centres.
std::vector<MinimapObject> GetMinimapObjects();
