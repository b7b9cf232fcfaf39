#pragma once
#include "graphics/particles/MovementPattern.h"

// A straight line: the particle keeps its direction, its speed scaled by its
// acceleration factor every update.
class LinearPattern : public MovementPattern {
 public:
  LinearPattern() : MovementPattern(kLinearPattern, "Linear") {}
  void Hook() override {}

  template <class Archive>
  void serialize(Archive&) {}
};
