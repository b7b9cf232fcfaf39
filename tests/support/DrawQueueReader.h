#pragma once
#include <vector>

#include "graphics/passes/DrawQueue.h"

// Empties the frame's queue without drawing, farthest call first.
inline std::vector<DrawCall> TakeDrawQueue() {
  std::vector<DrawCall> calls;
  while (!drawQueue.empty()) calls.push_back(PopDrawCall());
  return calls;
}
