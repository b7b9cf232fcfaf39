#include "graphics/animation/GraphicsModule.h"

#include <cmath>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "core/Physics.h"
#include "graphics/animation/AnimationManager.h"

std::string FacingFromAngle(float a) {
  if (a > -23 && a <= 22) return "E";
  if (a > 22 && a <= 67) return "NE";
  if (a > 67 && a <= 112) return "N";
  if (a > 112 && a <= 157) return "NW";
  if (a > 157 || a <= -157) return "W";
  if (a >= -67 && a < -22) return "SE";
  if (a >= -112 && a < -67) return "S";
  if (a >= -157 && a < -112) return "SW";
  return "";
}

std::string GraphicsModule::GetDirectionFromVelocity() {
  const Physics* physics = owner_ ? owner_->Get<Physics>() : nullptr;
  if (!physics) return previousFacing_;
  const float x = physics->velocity_.x;
  const float y = physics->velocity_.y;
  if (x == 0.0f && y == 0.0f) return previousFacing_;
  float a = std::atan2(y, x) * 57.29578f;
  if (reverseFacing_) a += a > 0 ? -180.0f : 180.0f;
  previousFacing_ = FacingFromAngle(a);
  return previousFacing_;
}

void GraphicsModule::PlayAnimation(const std::string& baseName) {
  AnimationManager* animations = AnimationManager::GetInstance();
  if (useStartFrame_) {
    useStartFrame_ = false;
  } else {
    startFrame_ = static_cast<int32_t>(animations->GetFrame(currentAnimation_, animationId_));
  }
  const std::string name = baseName + (numDirections_ == 8 ? GetDirectionFromVelocity() : "");
  animationId_ = animations->Play(name, static_cast<uint32_t>(startFrame_));
  currentAnimation_ = name;
  requestedAnimation_ = baseName;
}

void GraphicsModule::StopAnimation() {
  if (currentAnimation_.empty()) return;
  AnimationManager::GetInstance()->Stop(currentAnimation_, animationId_);
  currentAnimation_.clear();
}

void GraphicsModule::SetDirection(const std::string& facing) {
  previousFacing_ = facing;
  facing_ = facing;
  newFacing_ = facing;
}

void GraphicsModule::Update(float) {
  if (numDirections_ == 8) newFacing_ = GetDirectionFromVelocity();
  if (newFacing_ == facing_) return;
  // previousFacing_ keeps the facing just computed: overwritten with the old
  // one, a standing object would read that back and turn to and fro each frame.
  facing_ = newFacing_;
  if (requestedAnimation_.empty()) return;
  StopAnimation();  // so the new facing starts at frame 0
  PlayAnimation(requestedAnimation_);
}

void GraphicsModule::OwnerDestroyed() { AnimationManager::GetInstance()->Stop(currentAnimation_, animationId_); }

CEREAL_REGISTER_TYPE_WITH_NAME(GraphicsModule, "Graphics")
