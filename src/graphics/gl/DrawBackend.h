#pragma once
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

class MessageData;

// What the flush draws through, one operation per kind of call. The game
// draws with OpenGL; tests put in a recorder.
class DrawBackend {
 public:
  virtual ~DrawBackend() = default;
  virtual void FullScreen(const std::string& texture, const glm::vec4& color) = 0;
  virtual void WorldSprite(const std::string& texture, const glm::mat4& model,
                           const glm::vec2& uvScale, const glm::vec2& uvTransl,
                           const glm::vec4& color) = 0;
  virtual void ScreenSprite(const std::string& texture, const glm::mat4& model,
                            const glm::vec2& uvScale, const glm::vec2& uvTransl,
                            const glm::vec4& color) = 0;
  virtual void Text(const glm::mat4& model, const MessageData& message) = 0;
};

// Replaces the drawing of the flush; nullptr restores OpenGL. Not owned.
void SetDrawBackend(DrawBackend* backend);
// The backend the flush draws through now.
DrawBackend& GetDrawBackend();
