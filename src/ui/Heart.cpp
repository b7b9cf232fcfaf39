/*
 * Shows the player's hitpoints as a row of hearts and animates each change. Update reads the
 * hitpoints and requests Gaining or Losing while displayedHP_ differs from them; the phase timer
 * then requests Full or Empty. displayedHP_ catches up in OnExitState, so it keeps the old value
 * throughout the animation.
 */
#include "ui/Heart.h"

#include <algorithm>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerObject.h"
#include "graphics/animation/AnimationManager.h"

CEREAL_REGISTER_TYPE(Heart)

Heart::Heart() { type_ = UIType::Heart; }

std::unique_ptr<BaseUI> Heart::Clone() const {
  auto copy = std::make_unique<Heart>();
  copy->CopyFileFieldsFrom(*this);
  copy->textureNames_ = textureNames_;
  copy->animationTimes_ = animationTimes_;
  copy->offset_ = offset_;
  copy->timers_ = animationTimes_;
  return copy;
}

std::string Heart::Texture(int state) const { return StateName(textureNames_, state); }

void Heart::RunPhase(float dt, int settled) {
  if (!CountDown(timers_, state_, dt)) return;
  nextState_ = settled;
  timers_ = animationTimes_;
}

void Heart::Update(float dt) {
  if (GameObject* player = FindPlayerObject()) {
    if (const auto* hp = player->Get<Hitpoints>()) {
      playerHP_ = hp->currHP_;
      playerMaxHP_ = hp->maxHP_;
      // The row starts from the maximum, so a player first seen with 2 of 3 hitpoints plays the
      // loss of one heart.
      if (firstUpdate_) displayedHP_ = hp->maxHP_;
      firstUpdate_ = false;
    }
  }
  // Repeated every frame while the values differ, so RunPhase has to come after it: its settled
  // state must overwrite this request when the timer runs out.
  if (displayedHP_ != playerHP_) nextState_ = displayedHP_ < playerHP_ ? HeartState::Gaining : HeartState::Losing;
  if (state_ == HeartState::Gaining) RunPhase(dt, HeartState::Full);
  if (state_ == HeartState::Losing) RunPhase(dt, HeartState::Empty);
}

void Heart::OnEnterState() {
  if (state_ == HeartState::Gaining || state_ == HeartState::Losing) {
    animationId_ = AnimationManager::GetInstance()->Play(Texture(state_), 0);
  }
}

void Heart::OnExitState() {
  if (state_ != HeartState::Gaining && state_ != HeartState::Losing) return;
  // Takes the latest hitpoints, so a second hit during a loss is settled along with the first.
  displayedHP_ = playerHP_;
  AnimationManager::GetInstance()->Stop(Texture(state_), animationId_);
}

std::string Heart::TextureOf(int i) const {
  if (state_ == HeartState::Gaining || state_ == HeartState::Losing) {
    // Going from 3 hitpoints to 1 with a maximum of 4, heart 0 is full, hearts 1 and 2 play the
    // loss and heart 3 is empty.
    const int low = std::min(displayedHP_, playerHP_);
    const int high = std::max(displayedHP_, playerHP_);
    if (i < low) return Texture(HeartState::Full);
    if (i < high) return Texture(state_);
    return Texture(HeartState::Empty);
  }
  return Texture(i < displayedHP_ ? HeartState::Full : HeartState::Empty);
}

void Heart::Draw() {
  const glm::vec2 start = position_;
  const int settled = state_ == HeartState::Gaining || state_ == HeartState::Losing ? 0 : displayedHP_;
  const int count = std::max(playerMaxHP_, settled);
  // The loop moves position_ itself; the destructor puts it back even if drawing throws, so the
  // row does not drift.
  struct Restore {
    glm::vec2& position;
    glm::vec2 start;
    ~Restore() { position = start; }
  } restore{position_, start};
  for (int i = 0; i < count; ++i) {
    position_ = glm::vec2(start.x + static_cast<float>(i) * offset_, start.y);
    DrawTexture(TextureOf(i));
  }
}
