/*
 * Answers size queries from one pinned value when it is set, otherwise by asking the graphics
 * client on each call.
 */
#include "graphics/WindowSize.h"

#include "graphics/GraphicsClient.h"

namespace {

std::optional<glm::ivec2> pinnedSize;

}  // namespace

glm::ivec2 GetWindowPixelSize() {
  if (pinnedSize) return *pinnedSize;
  glm::ivec2 size;
  GraphicsClient::GetInstance()->GetWindowSize(size.x, size.y);
  return size;
}

void SetWindowPixelSizeOverride(std::optional<glm::ivec2> size) { pinnedSize = size; }
