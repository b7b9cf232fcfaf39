#include "graphics/debug/DebugObject.h"

#include "core/EngineException.h"
#include "core/SquareCollider.h"
#include "core/Transform.h"
#include "graphics/debug/ColliderOverlay.h"
#include "graphics/animation/GraphicsModule.h"

DebugObject::DebugObject(const std::string& name, GameObject* target)
    : GameObject(name), target_(TargetIdOf(target)) {
  type_ = ObjectType::Debug;
  OverlayTransform(*this).onTop_ = true;
}

void DebugObject::Update(float dt) {
  OverlayPose pose;
  const auto* box = static_cast<const SquareCollider*>(FollowCollider(*this, target_, ModuleType::SquareCollider, pose));
  if (!box) return;
  CopyColliderPose(pose, box->xOffset_, box->yOffset_, box->width_ * 0.25f, box->height_ * 0.25f);
  auto* graphics = Get<GraphicsModule>();
  if (!graphics) throw EngineException(48, "Debug Object's graphics module not found.");
  graphics->Update(dt);
}
