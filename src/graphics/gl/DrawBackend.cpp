#include "graphics/gl/DrawBackend.h"

#include "graphics/gl/DrawFunctions.h"

namespace {

class GlDrawBackend : public DrawBackend {
 public:
  void FullScreen(const std::string& texture, const glm::vec4& color) override {
    DrawFullScreen(texture, color);
  }
  void WorldSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                   const glm::vec2& uvTransl, const glm::vec4& color) override {
    DrawWorldSprite(texture, model, uvScale, uvTransl, color);
  }
  void ScreenSprite(const std::string& texture, const glm::mat4& model, const glm::vec2& uvScale,
                    const glm::vec2& uvTransl, const glm::vec4& color) override {
    DrawScreenSprite(texture, model, uvScale, uvTransl, color);
  }
  void Text(const glm::mat4& model, const MessageData& message) override {
    DrawText(model, message);
  }
};

GlDrawBackend glBackend;
DrawBackend* replacement = nullptr;

}  // namespace

void SetDrawBackend(DrawBackend* backend) { replacement = backend; }

DrawBackend& GetDrawBackend() { return replacement ? *replacement : glBackend; }
