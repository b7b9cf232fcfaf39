/*
 * Sets the player's hitpoints by hand, updates the heart row and compares its state, its displayed
 * value and the textures it draws. The row shows the old value while a gain or loss phase plays
 * and takes the new one when the phase ends. A phase is asked for in the frame that sees the
 * change and entered in the next. State -1 is the row before any change, 0 follows a loss and 1 a
 * gain.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "graphics/animation/AnimationManager.h"
#include "ui/Heart.h"

namespace {

using Textures = std::vector<std::string>;

// A heart row with 0.5 s gain and loss phases, hearts 0.1 apart from (-0.9, 0.8).
class HeartTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    for (const char* name : {"empty", "full", "gain", "loss"}) AddSheet(name, 1, 1);
    // Named like the textures of states 2 and 3, because the phases look up their animation by
    // texture name.
    AnimationManager::GetInstance()->AddAnimation(AnimationData{"gain", 1, 0.1f, true});
    AnimationManager::GetInstance()->AddAnimation(AnimationData{"loss", 1, 0.1f, true});
    Heart file;
    file.layer_ = 13;
    file.position_ = {-0.9f, 0.8f};
    file.scale_ = {48.0f, 48.0f};
    file.offset_ = 0.1f;
    file.textureNames_ = {{0, "empty"}, {1, "full"}, {2, "gain"}, {3, "loss"}};
    // With frames of 0.25 s a phase lasts three frames, with the timer seen at 0.5, 0.25 and 0.
    file.animationTimes_ = {{2, 0.5f}, {3, 0.5f}};
    hearts_ = Add(file);
  }
  // Sets the player's hitpoints, runs one frame and checks what the row then shows.
  struct Step {
    int hp;
    int state;
    int displayed;
    Textures drawn;
  };
  // Goes on from the row's present state, so it can follow frames a test has already run. Needs
  // AddPlayer first, since it writes through hp_.
  void Run(const std::vector<Step>& steps) {
    for (size_t i = 0; i < steps.size(); ++i) {
      hp_->currHP_ = steps[i].hp;
      Frame();
      EXPECT_EQ(hearts_->state_, steps[i].state) << "step " << i;
      EXPECT_EQ(hearts_->displayedHP_, steps[i].displayed) << "step " << i;
      EXPECT_EQ(Drawn(), steps[i].drawn) << "step " << i;
      // A gain or loss plays its animation once, however many hearts show it.
      for (int phase : {HeartState::Gaining, HeartState::Losing}) {
        // Expecting 0 outside the phase also checks that leaving it removes the animation.
        const size_t playing = AnimationManager::GetInstance()->instances_[phase == 2 ? "gain" : "loss"].size();
        EXPECT_EQ(playing, hearts_->state_ == phase ? 1u : 0u) << "step " << i;
      }
    }
  }
  void AddPlayer(int max, int current) { hp_ = Spawn("Player", 0, max, current)->Get<Hitpoints>(); }

  Heart* hearts_ = nullptr;
  Hitpoints* hp_ = nullptr;
};

// The hearts between the displayed and the current value animate: 3 to 1 puts the loss on the
// second and third, 1 to 2 puts the gain on the second alone.
TEST_F(HeartTest, LossAndGainAnimateForTheirTimeThenSettle) {
  AddPlayer(3, 3);
  const Textures full3 = {"full", "full", "full"};
  Run({
      {3, -1, 3, full3},                          // full from the start: settled, no animation
      {1, -1, 3, full3},                          // the loss is seen: Losing asked
      {1, 3, 3, {"full", "loss", "loss"}},        // two hearts share the loss animation
      {1, 3, 3, {"full", "loss", "loss"}},
      {1, 3, 3, {"full", "loss", "loss"}},        // the timer reaches 0: Empty asked
      {1, 0, 1, {"full", "empty", "empty"}},      // settled on the new value
      {2, 0, 1, {"full", "empty", "empty"}},
      {2, 2, 1, {"full", "gain", "empty"}},
      {2, 2, 1, {"full", "gain", "empty"}},
      {2, 2, 1, {"full", "gain", "empty"}},
      {2, 1, 2, {"full", "full", "empty"}},
  });
  EXPECT_EQ(AnimationManager::GetInstance()->instances_["loss"].size(), 0u);
}

TEST_F(HeartTest, APlayerBelowItsMaximumAtTheStartIsShownLosingTheMissingHearts) {
  AddPlayer(4, 2);
  Run({
      {2, -1, 4, {"full", "full", "full", "full"}},
      {2, 3, 4, {"full", "full", "loss", "loss"}},
  });
  // Two more frames of Losing, then the one that settles on 2.
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(hearts_->state_, 0);
  EXPECT_EQ(hearts_->displayedHP_, 2);
}

TEST_F(HeartTest, AHealDuringALossJumpsToTheNewValueAndAnimatesNoHeart) {
  AddPlayer(4, 4);
  Frame();
  hp_->currHP_ = 2;
  // One frame to see the loss, three in Losing and one to settle.
  for (int i = 0; i < 5; ++i) Frame();
  ASSERT_EQ(hearts_->state_, 0);
  ASSERT_EQ(hearts_->displayedHP_, 2);
  // On the heal the row is still Losing with 2 shown, so hearts three and four briefly carry the
  // loss texture. Leaving the phase sets the shown value to 4, and Gaining then runs its full time
  // with no heart left between the two values.
  Run({
      {1, 0, 2, {"full", "full", "empty", "empty"}},
      {1, 3, 2, {"full", "loss", "empty", "empty"}},
      {4, 3, 2, {"full", "full", "loss", "loss"}},  // above the shown value: Gaining asked
      {4, 2, 4, {"full", "full", "full", "full"}},  // left Losing early: shown = current
      {4, 2, 4, {"full", "full", "full", "full"}},
      {4, 2, 4, {"full", "full", "full", "full"}},
      {4, 1, 4, {"full", "full", "full", "full"}},
  });
}

TEST_F(HeartTest, PausedPhasesWaitAndARowWithoutAPlayerDrawsNothing) {
  EXPECT_TRUE(Drawn().empty());
  Frame();
  EXPECT_TRUE(Drawn().empty());
  AddPlayer(2, 2);
  Frame();
  hp_->currHP_ = 1;
  Frame();
  // A pause stops the timer but not the change of state: Losing is entered with no time passing
  // and is still on after ten frames, where a running phase would end after three.
  for (int i = 0; i < 10; ++i) Frame(0.0f);
  EXPECT_EQ(hearts_->state_, 3);
  GameObjectManager::GetInstance()->Clear();
  Frame(0.0f);
  EXPECT_EQ(Drawn(), (Textures{"full", "loss"})) << "the last values stay without a player";
}

TEST_F(HeartTest, HeartsStandOffsetFromTheRowsOwnPosition) {
  AddPlayer(3, 3);
  Frame();
  UIManager::GetInstance()->Draw();
  const auto calls = TakeDrawCalls();
  ASSERT_EQ(calls.size(), 3u);
  std::vector<float> xs;
  for (const DrawCall& c : calls) xs.push_back(Corner(c, 0, 0).x);
  // Sorted because the test is about places, not the order of the queue.
  std::sort(xs.begin(), xs.end());
  EXPECT_NEAR(xs[0], -0.9f, 1e-5f);
  EXPECT_NEAR(xs[1], -0.8f, 1e-5f);
  EXPECT_NEAR(xs[2], -0.7f, 1e-5f);
  // Drawing must leave the row's own position as it was, or the hearts would shift from one draw
  // to the next.
  EXPECT_FLOAT_EQ(hearts_->position_.x, -0.9f);
}

}  // namespace
