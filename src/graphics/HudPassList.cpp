/*
 * Shares one list, built on the first call, which callers change in place.
 */
#include "graphics/HudPassList.h"

std::vector<std::function<void()>>& HudPassList() {
  static std::vector<std::function<void()>> passes;
  return passes;
}
