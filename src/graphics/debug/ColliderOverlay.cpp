#include "graphics/debug/ColliderOverlay.h"

#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/Transform.h"

namespace {

constexpr int kNoObject = 0;  // object ids start at 1

// Looked up by id every frame, so a deleted target is never touched.
GameObject* FindLiveTarget(int targetId) {
  if (targetId == kNoObject) return nullptr;
  GameObject* target = GameObjectManager::GetInstance()->FindObjectById(targetId);
  return target && target->alive_ ? target : nullptr;
}

}  // namespace

int TargetIdOf(const GameObject* target) { return target ? target->id_ : kNoObject; }

Transform& OverlayTransform(GameObject& overlay) {
  auto* t = overlay.Get<Transform>();
  if (!t) throw EngineException(48, "Debug Object's transform module not found.");
  return *t;
}

const Module* FollowCollider(GameObject& overlay, int targetId, ModuleType kind, OverlayPose& pose) {
  const GameObject* target = FindLiveTarget(targetId);
  if (!target) {
    overlay.alive_ = false;
    return nullptr;
  }
  pose.own = &OverlayTransform(overlay);
  pose.ownPhysics = overlay.Get<Physics>();
  if (!pose.ownPhysics) throw EngineException(48, "Debug Object's physics module not found.");
  const Module* collider = target->GetModule(kind);
  pose.target = target->Get<Transform>();
  pose.targetPhysics = target->Get<Physics>();
  if (!collider || !pose.target || !pose.targetPhysics) {
    overlay.alive_ = false;
    return nullptr;
  }
  return collider;
}

void CopyColliderPose(const OverlayPose& pose, float xOffset, float yOffset, float scaleX, float scaleY) {
  const glm::vec4& p = pose.target->position_;
  pose.own->position_ = glm::vec4(p.x + xOffset, p.y + yOffset, -1.0f, p.w);
  pose.own->scale_ = glm::vec4(scaleX, scaleY, 1.0f, 1.0f);
  pose.own->rotation_ = pose.target->rotation_;
  pose.ownPhysics->velocity_ = pose.targetPhysics->velocity_;
  pose.ownPhysics->acceleration_ = pose.targetPhysics->acceleration_;
}
