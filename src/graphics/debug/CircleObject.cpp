#include "graphics/debug/CircleObject.h"

#include "core/CircleCollider.h"
#include "core/Transform.h"
#include "graphics/debug/ColliderOverlay.h"
#include "graphics/animation/GraphicsModule.h"

CircleObject::CircleObject(const std::string& name, GameObject* target)
    : GameObject(name), target_(TargetIdOf(target)) {
  type_ = ObjectType::Debug;
  OverlayTransform(*this).onTop_ = true;
  if (auto* graphics = Get<GraphicsModule>()) graphics->look_.overlayAsIs = true;  // a circle, not the box's diamond
}

// Unlike the box overlay, the circle does not run its graphics module.
void CircleObject::Update(float) {
  OverlayPose pose;
  const auto* circle = static_cast<const CircleCollider*>(FollowCollider(*this, target_, ModuleType::CircleCollider, pose));
  if (!circle) return;
  CopyColliderPose(pose, circle->xOffset_, circle->yOffset_, circle->radius_, circle->radius_);
}
