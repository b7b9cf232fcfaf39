/*
 * Drives the state machines: each update settles the requested state first, then runs OnUpdate for
 * whichever state is current.
 */
#include "gameplay/Behavior.h"

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "graphics/animation/GraphicsModule.h"

void Behavior::Update(float dt) {
  if (stateLocked_) {
    nextState_ = state_;
  } else if (nextState_ != state_) {
    OnExit();
    // Read after OnExit, so a redirect made there takes effect in this same switch, without a
    // second OnExit.
    state_ = nextState_;
    RestartOwnerAnimation();
    OnEnter();
  }
  OnUpdate(dt);
}

void Behavior::StopMovement() {
  if (Physics* physics = owner_ ? owner_->Get<Physics>() : nullptr) physics->velocity_ = glm::vec4(0.0f);
}

GameObject* Behavior::Target() const { return GameObjectManager::GetInstance()->FindObjectById(target_); }

void Behavior::RestartOwnerAnimation() {
  if (GraphicsModule* graphics = owner_ ? owner_->Get<GraphicsModule>() : nullptr) graphics->startFrame_ = 0;
}
