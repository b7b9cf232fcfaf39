/*
 * Gives widgets their shared drawing path and state helpers. Both DrawTexture forms end in one
 * routine that builds a turned quad in view units, sets its depth from layer_ and converts it to
 * device units; DrawWorldTexture skips the conversion. PushSprite then picks the animation frame's
 * part of the texture and queues the call.
 */
#include "ui/BaseUI.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

void PushSprite(int type, const std::string& name, const glm::mat4& model, int animationId,
                const glm::vec4& color = glm::vec4(1.0f)) {
  const int frame = static_cast<int>(AnimationManager::GetInstance()->GetFrame(name, animationId));
  glm::vec2 uvScale(1.0f, 1.0f);
  glm::vec2 uvTransl(0.0f, 0.0f);
  GetFrameUV(uvScale, uvTransl, frame, name);
  PushDrawCall(type, name, model, uvScale, uvTransl, color);
}

}  // namespace

std::string StateName(const std::map<int, std::string>& names, int state) {
  auto it = names.find(state);
  return it == names.end() ? std::string() : it->second;
}

bool CountDown(std::map<int, float>& timers, int state, float dt) {
  auto it = timers.find(state);
  const float left = it == timers.end() ? 0.0f : it->second;
  // Keeps running below zero: with 0.1 left, a step of 0.2 stores -0.1 and returns false, and the
  // next call returns true.
  timers[state] = left - dt;
  return left <= 0.0f;
}

void BaseUI::CopyFileFieldsFrom(const BaseUI& other) {
  // state_, nextState_ and animationId_ stay out, so a copy keeps its own run-time values.
  type_ = other.type_;
  layer_ = other.layer_;
  textureName_ = other.textureName_;
  position_ = other.position_;
  rotation_ = other.rotation_;
  scale_ = other.scale_;
}

glm::mat4 BaseUI::TurnedQuad(glm::vec2 centre, glm::vec2 halfSize) const {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(centre, 0.0f));
  model = glm::rotate(model, rotation_ * kDegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f));
  return glm::scale(model, glm::vec3(halfSize, 1.0f));
}

void BaseUI::DrawTexture(const std::string& name) { DrawTexture(name, glm::vec4(1.0f)); }

void BaseUI::DrawTexture(const std::string& name, const glm::vec4& color) {
  const Camera* camera = Camera::GetInstance();
  const float v = camera->viewWidth_;
  const float a = camera->aspect_;
  // With v 1600 and a 0.5, position (0.5, -0.5) becomes (400, -200); toDevice later divides by 800
  // and 400 and gives (0.5, -0.5) back.
  glm::mat4 model = TurnedQuad(glm::vec2(position_.x * v / 2.0f, position_.y * v * a / 2.0f), scale_);
  SetLayerZ(LayerFromCode(layer_), model[3][2]);
  // Back to device units, so the rotation is not stretched by the aspect.
  const glm::mat4 toDevice = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / v, 2.0f / (v * a), 1.0f));
  PushSprite(kDrawScreenSprite, name, toDevice * model, animationId_, color);
}

void BaseUI::DrawWorldTexture(const std::string& name, glm::mat4 model) {
  SetLayerZ(LayerFromCode(layer_), model[3][2]);
  PushSprite(kDrawWorldSprite, name, model, animationId_);
}
