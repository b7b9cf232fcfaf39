/*
 * Each update turns the remaining time of one player cooldown into a fill from 0 to 1, then into a
 * width and a centre for the texture that Draw shows.
 */
#include "ui/ProgressBar.h"

#include <algorithm>

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/TimerModule.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"
#include "graphics/Camera.h"

CEREAL_REGISTER_TYPE(ProgressBar)

namespace {

constexpr int kDashBar = 0;
constexpr int kShotBar = 1;

// How full the bar stands: 0 just after the move, 1 once it is ready again.
float Fill(int barType, TimerModule& timers, const PlayerBehavior& behavior) {
  float left = 0.0f;
  float duration = 0.0f;
  if (barType == kDashBar) {
    left = timers.Remaining(behavior.dashCooldownTimer_);
    duration = behavior.dashCooldown_;
  } else if (barType == kShotBar) {
    left = timers.Remaining(behavior.shootCooldownTimer_);
    duration = behavior.shootCooldown_;
  }
  // Written as a negation so that a NaN duration also counts as full, as does the 0 left by an
  // unknown bar type; it also guards the division.
  if (!(duration > 0.0f)) return 1.0f;
  // With a duration of 2 and 0.5 left, this gives 1.5 / 2 = 0.75.
  return (duration - std::max(0.0f, left)) / duration;
}

}  // namespace

ProgressBar::ProgressBar() { type_ = UIType::ProgressBar; }

std::unique_ptr<BaseUI> ProgressBar::Clone() const {
  auto copy = std::make_unique<ProgressBar>();
  copy->CopyFileFieldsFrom(*this);
  copy->barType_ = barType_;
  copy->barStartPosition_ = barStartPosition_;
  copy->barEndPosition_ = barEndPosition_;
  copy->isHorizontal_ = isHorizontal_;
  copy->bottomLeft_ = bottomLeft_;
  return copy;
}

void ProgressBar::Update(float) {
  GameObject* player = FindPlayerObject();
  if (!player) return;
  auto* timers = player->Get<TimerModule>();
  auto* behavior = player->GetBehavior<PlayerBehavior>();
  // The bar keeps its last size and place when the player or either part is absent.
  if (!timers || !behavior) return;
  position_ = barStartPosition_;
  const float v = Camera::GetInstance()->viewWidth_;
  const float length = (barEndPosition_.x - barStartPosition_.x) * v / 2.0f;
  const float f = Fill(barType_, *timers, *behavior);
  scale_.x = length * f;
  // The centre moves by the bar's half width in device units, which holds the left end still. From
  // -0.5 to -0.3 in a view 20 wide, length is 2; at half fill the scale is 1 and the centre is
  // -0.4.
  position_.x = barStartPosition_.x + 2.0f * length * f / v;
}

void ProgressBar::Draw() { DrawTexture(textureName_); }
