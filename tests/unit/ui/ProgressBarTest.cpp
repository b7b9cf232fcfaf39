/*
 * Measures how the cooldown bars shrink and refill with the player's dash and shot timers. The
 * bars are cloned but belong to no layer, so the tests call Update and Draw themselves, after
 * stepping the player. Update turns the timer into a width and a centre; Draw then shows that
 * shape.
 */
#include <memory>

#include "../scenes/SceneFixture.h"
#include "core/GameObjectManager.h"
#include "core/TimerModule.h"
#include "support/PlayerFixture.h"
#include "ui/ProgressBar.h"

namespace {

// Cooldown bars over the fixture's player (dash cooldown 1 s, shot cooldown
// 0.5 s), their full length from x -0.9 to -0.5 at height 0.7.
class ProgressBarTest : public SceneFixture {
 protected:
  std::unique_ptr<ProgressBar> Bar(int type) {
    ProgressBar file;
    file.barType_ = type;
    file.barStartPosition_ = {-0.9f, 0.7f};
    // The half length of 0.2 gives a full length of 0.4 in device units, which is 0.2 * 1920 = 384
    // pixels.
    file.barEndPosition_ = {-0.7f, 0.7f};  // the middle of the full bar
    file.scale_ = {0.0f, 24.0f};
    file.layer_ = 13;
    std::unique_ptr<BaseUI> clone = file.Clone();
    return std::unique_ptr<ProgressBar>(static_cast<ProgressBar*>(clone.release()));
  }
  // The right end of the drawn quad in device units.
  static float RightEnd(ProgressBar& bar) {
    bar.Draw();
    const auto calls = TakeDrawCalls();
    return Corner(calls.at(0), 1, 0).x;
  }

  PlayerFixture f_;
};

TEST_F(ProgressBarTest, DashAndShotBarsEmptyOnUseAndRefillOverTheirCooldowns) {
  AddSheet("bar", 1, 1);
  f_.AddPlayer();
  f_.Settle();
  auto dash = Bar(0);
  auto shot = Bar(1);
  dash->textureName_ = shot->textureName_ = "bar";
  dash->Update(0.0f);
  shot->Update(0.0f);
  EXPECT_NEAR(RightEnd(*dash), -0.5f, 1e-4f) << "ready: full length";
  EXPECT_NEAR(RightEnd(*shot), -0.5f, 1e-4f);

  f_.AimAt({300, 0});
  f_.KeyDown(PlayerFixture::kDash);
  f_.KeyDown(PlayerFixture::kShoot);
  f_.Step(0.0f);
  f_.KeyUp(PlayerFixture::kDash);
  f_.KeyUp(PlayerFixture::kShoot);
  // Starting from empty, 0.25 s refills a quarter of the 1 s dash cooldown but half of the 0.5 s
  // shot cooldown. The later rows check that a full bar grows no further.
  const struct {
    float dt;
    float dashFill, shotFill;
  } steps[] = {{0.0f, 0.0f, 0.0f}, {0.25f, 0.25f, 0.5f}, {0.25f, 0.5f, 1.0f}, {0.25f, 0.75f, 1.0f},
               {0.25f, 1.0f, 1.0f}, {0.5f, 1.0f, 1.0f}};
  for (const auto& s : steps) {
    f_.Step(s.dt);
    dash->Update(s.dt);
    shot->Update(s.dt);
    EXPECT_NEAR(dash->scale_.x, 0.2f * 1920.0f * s.dashFill, 0.5f) << s.dashFill;
    // The left end stays at -0.9 while the centre moves: a quarter-full dash bar is 96 pixels wide
    // and ends at -0.9 + 0.1 = -0.8.
    EXPECT_NEAR(RightEnd(*dash), -0.9f + 0.4f * s.dashFill, 1e-3f) << s.dashFill;
    EXPECT_NEAR(RightEnd(*shot), -0.9f + 0.4f * s.shotFill, 1e-3f) << s.shotFill;
    EXPECT_FLOAT_EQ(dash->position_.y, 0.7f);
  }
}

TEST_F(ProgressBarTest, OtherBarTypesAreFullAndWithoutAPlayerTheBarKeepsItsLastShape) {
  f_.AddPlayer();
  // Types other than 0 and 1 follow no cooldown. The two flags are switched on for one type each
  // to show that they don't alter the result.
  for (int type : {-1, 2, 7}) {
    auto bar = Bar(type);
    bar->isHorizontal_ = type == 2;
    bar->bottomLeft_ = type == 7;
    bar->Update(0.0f);
    EXPECT_NEAR(bar->scale_.x, 0.2f * 1920.0f, 0.5f) << type;
    EXPECT_NEAR(bar->position_.x, -0.7f, 1e-5f) << type;
  }
  auto dash = Bar(0);
  // Half of the 1 s cooldown is left, so the bar is half full at 192 pixels.
  f_.player_->Get<TimerModule>()->SetTimer(f_.behavior_->dashCooldownTimer_, 0.5f);
  dash->Update(0.0f);
  const float half = dash->scale_.x;
  EXPECT_NEAR(half, 0.5f * 0.2f * 1920.0f, 0.5f);
  // Without a player there is no timer to read, and Update must leave the width as it was.
  GameObjectManager::GetInstance()->Clear();
  dash->Update(0.0f);
  EXPECT_FLOAT_EQ(dash->scale_.x, half);
}

}  // namespace
