/*
 * Holds the current draw backend and falls back to one that draws nothing, so callers get a valid
 * reference even before one is set.
 */
#include "graphics/DrawBackend.h"

namespace {

// Stands in until the OpenGL drawing is wired up.
class NullBackend : public DrawBackend {
 public:
  void FullScreen(const std::string&, const glm::vec4&) override {}
  void WorldSprite(const std::string&, const glm::mat4&, const glm::vec2&, const glm::vec2&,
                   const glm::vec4&) override {}
  void ScreenSprite(const std::string&, const glm::mat4&, const glm::vec2&, const glm::vec2&,
                    const glm::vec4&) override {}
  void Text(const glm::mat4&, const MessageData&) override {}
};

NullBackend nullBackend;
DrawBackend* current = nullptr;

}  // namespace

// The backend is not owned and must outlive its use; null restores the fallback.
void SetDrawBackend(DrawBackend* backend) { current = backend; }

DrawBackend& GetDrawBackend() { return current ? *current : nullBackend; }
