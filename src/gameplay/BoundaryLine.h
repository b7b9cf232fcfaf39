#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// One line that keeps the player inside the level. A component of asymptote_
// that is exactly 0 is not used.
struct BoundaryLine {
  glm::vec2 asymptote_{0.0f, 0.0f};  // limit on x (or u) and on y (or v)
  bool greaterThan_ = false;         // stops values above the limit (else below)
  bool isometric_ = false;           // limits apply to u = x/2 + y, v = y - x/2

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(asymptote_), CEREAL_NVP(greaterThan_), CEREAL_NVP(isometric_));
    CheckBoundsOnLoad(ar, {{"asymptote_.x", asymptote_.x, DataBounds::kPosition},
                           {"asymptote_.y", asymptote_.y, DataBounds::kPosition}});
  }
};

extern std::vector<BoundaryLine> Boundaries;  // file order

void LoadBoundaries(const std::string& path);

// Puts the player back behind every line, in list order: the coordinate a line
// limits goes to the limit and the other one back to where it was before the
// last motion step. Does nothing without a player.
void ClampPlayerToBoundaries();
