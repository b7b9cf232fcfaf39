#include "ui/BaseUI.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/vec4.hpp>

#include "graphics/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/DrawLayers.h"
#include "graphics/DrawQueue.h"

namespace {

constexpr float kDegreesToRadians = 0.017453292f;

void PushSprite(int type, const std::string& name, const glm::mat4& model, int animationId) {
  const int frame = static_cast<int>(AnimationManager::GetInstance()->GetFrame(name, animationId));
  glm::vec2 uvScale(1.0f, 1.0f);
  glm::vec2 uvTransl(0.0f, 0.0f);
  GetFrameUV(uvScale, uvTransl, frame, name);
  PushDrawCall(type, name, model, uvScale, uvTransl, glm::vec4(1.0f));
}

}  // namespace

void BaseUI::CopyFileFieldsFrom(const BaseUI& other) {
  type_ = other.type_;
  layer_ = other.layer_;
  textureName_ = other.textureName_;
  position_ = other.position_;
  rotation_ = other.rotation_;
  scale_ = other.scale_;
}

void BaseUI::DrawTexture(const std::string& name) {
  const Camera* camera = Camera::GetInstance();
  const float v = camera->viewWidth_;
  const float a = camera->aspect_;
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(position_.x * v / 2.0f, position_.y * v * a / 2.0f, 0.0f));
  model = glm::rotate(model, rotation_ * kDegreesToRadians, glm::vec3(0.0f, 0.0f, 1.0f));
  model = glm::scale(model, glm::vec3(scale_, 1.0f));
  SetLayerZ(layer_, model[3][2]);
  // Back to device units, so the rotation is not stretched by the aspect.
  const glm::mat4 toDevice = glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / v, 2.0f / (v * a), 1.0f));
  PushSprite(kDrawScreenSprite, name, toDevice * model, animationId_);
}

void BaseUI::DrawWorldTexture(const std::string& name, glm::mat4 model) {
  SetLayerZ(layer_, model[3][2]);
  PushSprite(kDrawWorldSprite, name, model, animationId_);
}
