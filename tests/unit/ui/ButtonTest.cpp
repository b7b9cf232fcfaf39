/*
 * Drives a Button through UIManager's update with a fake mouse, and checks its state, scale, hover
 * sounds and the runs of its action. A state asked for in one frame (nextState_) is entered in the
 * next, so the tests count frames exactly and an extra or missing Frame call shifts every later
 * check. Buttons are cloned into the active "Win" layer, and their action is found by name in
 * ButtonActionTable.
 */
#include <map>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "graphics/animation/AnimationManager.h"
#include "ui/Button.h"
#include "ui/ButtonActionTable.h"

namespace {

// A button at the origin with a 0.4 x 0.2 hit box (device x -0.2..0.2, y -0.1..0.1)
// in the active "Win" layer, whose action counts its runs.
class ButtonTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    ButtonActionTable["TestCount"] = [this] { ++clicks_; };
    UIManager::GetInstance()->LoadLayers();
    UIManager::GetInstance()->SetLayerActive(UILayerIndex::Win, true);
    // Well outside the 0.2 half width, so a button is not hovered until a test moves the mouse.
    MoveMouse(0.9f, 0.9f);
  }

  // Fills a button as a file would and puts its clone in the layer. The layer owns the clone, so
  // the returned pointer is good only while the element stays there. The map keys are state
  // numbers: 1 is HoverStart, 2 Hovered.
  Button* Add(const std::map<int, std::string>& textures = {}, const std::map<int, float>& times = {}) {
    Button file;
    file.action_ = "TestCount";
    file.width_ = 0.4f;
    file.height_ = 0.2f;
    file.scale_ = {100.0f, 50.0f};
    file.layer_ = 8;
    file.textureName_ = "btn";
    file.textureNames_ = textures;
    file.animationTimes_ = times;
    auto clone = file.Clone();
    Button* raw = static_cast<Button*>(clone.get());
    UIManager::GetInstance()->layers_[UILayerIndex::Win]->elements_.push_back(std::move(clone));
    return raw;
  }
  void Frame(float dt = 0.1f) { UIManager::GetInstance()->Update(dt); }
  static size_t HoverCount() {
    size_t n = 0;
    for (const std::string& s : HoverSounds()) n += s == "Hover";
    return n;
  }

  int clicks_ = 0;
};

TEST_F(ButtonTest, HitBoxIsStrictOnEveryEdge) {
  Button* b = Add();
  b->position_ = {0.25f, -0.5f};
  // The last case is position_ itself: without the offset the box would span x 0.05..0.45 and
  // contain it.
  b->offset_ = {0.25f, 0.0f};  // box centre (0.5, -0.5): x 0.3..0.7, y -0.6..-0.4
  const struct {
    glm::vec2 point;
    bool inside;
  } cases[] = {{{0.5f, -0.5f}, true},    {{0.3f, -0.5f}, false},  {{0.7f, -0.5f}, false},
               {{0.5f, -0.6f}, false},   {{0.5f, -0.4f}, false},  {{0.31f, -0.41f}, true},
               {{0.25f, -0.5f}, false}};
  for (const auto& c : cases) EXPECT_EQ(b->Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
}

TEST_F(ButtonTest, ClickRunsTheActionTwoFramesAfterTheReleaseEvenOffTheButton) {
  Button* b = Add();
  MoveMouse(0.0f, 0.0f);
  Frame();  // requests HoverStart
  EXPECT_EQ(b->state_, ButtonState::Idle);
  Frame();  // in HoverStart, with the sound; requests Hovered
  EXPECT_EQ(b->state_, ButtonState::HoverStart);
  EXPECT_EQ(HoverCount(), 1u);
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Hovered);
  // Hovering grows the button by 5 percent (100 to 105); Pressed, further down, shrinks it to 80
  // percent (50 to 40).
  EXPECT_FLOAT_EQ(b->scale_.x, 105.0f);

  SetLeftButton(KeyState::Pressed);
  Frame();
  EXPECT_EQ(b->nextState_, ButtonState::Hovered);  // a fresh press changes nothing yet
  SetLeftButton(KeyState::Held);
  // The first held frame asks for Pressed, the second enters it.
  Frame();
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Pressed);
  EXPECT_FLOAT_EQ(b->scale_.y, 40.0f);

  SetLeftButton(KeyState::Released);
  Frame();
  EXPECT_EQ(b->nextState_, ButtonState::Clicked);
  SetLeftButton(KeyState::Up);
  // The pointer leaves before Clicked is entered. The click was already asked for, so the action
  // still runs, and only the state that follows it changes: Idle instead of HoverStart.
  MoveMouse(0.9f, 0.9f);
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Clicked);
  EXPECT_FLOAT_EQ(b->scale_.x, 100.0f);
  EXPECT_EQ(clicks_, 0);
  Frame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(b->state_, ButtonState::Idle);
  EXPECT_EQ(HoverCount(), 1u);  // left for Idle: no second hover sound
}

TEST_F(ButtonTest, QuickClickSkipsPressedAndReentersHoverStartWithItsSound) {
  Button* b = Add();
  MoveMouse(0.0f, 0.0f);
  Frame();
  Frame();
  Frame();
  // Hovered sees a release with no held frame before it and asks for Clicked directly. The pointer
  // stays on the button, so the frame that runs the action ends in HoverStart, whose entry plays
  // the sound again.
  SetLeftButton(KeyState::Released);  // down and up between two samples
  Frame();
  SetLeftButton(KeyState::Up);
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Clicked);
  Frame();
  EXPECT_EQ(clicks_, 1);
  EXPECT_EQ(b->state_, ButtonState::HoverStart);
  EXPECT_EQ(HoverCount(), 2u);
}

TEST_F(ButtonTest, HoverAnimationHoldsHoverStartForItsTimeAndNotWhilePaused) {
  AnimationManager::GetInstance()->AddAnimation(AnimationData{"btnHoverStart", 4, 0.05f, false});
  Button* b = Add({{0, "btn"}, {1, "btnHoverStart"}, {2, "btnHover"}, {3, "btnDown"}, {4, "btn"}}, {{1, 0.25f}});
  MoveMouse(0.0f, 0.0f);
  Frame();
  for (int i = 0; i < 5; ++i) Frame(0.0f);  // paused: the timer stands still
  EXPECT_EQ(b->state_, ButtonState::HoverStart);
  // One instance after five frames: the animation starts on entering the state, not on each
  // update.
  EXPECT_EQ(AnimationManager::GetInstance()->instances_["btnHoverStart"].size(), 1u);
  // The time left is tested before the frame's time comes off it, so 0.25 s takes three frames of
  // 0.125, not two. These values are exact in binary, so the timer lands on 0 without rounding.
  Frame(0.125f);  // tests 0.25
  Frame(0.125f);  // tests 0.125
  Frame(0.125f);  // tests 0: at or below 0 asks for Hovered
  EXPECT_EQ(b->nextState_, ButtonState::Hovered);
  EXPECT_FLOAT_EQ(b->timers_[ButtonState::HoverStart], 0.25f);  // all timers reset
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Hovered);
  EXPECT_FLOAT_EQ(b->scale_.x, 100.0f);  // no growth with animation times
  EXPECT_TRUE(AnimationManager::GetInstance()->instances_["btnHoverStart"].empty());
}

TEST_F(ButtonTest, LeavingHoverStartEarlyKeepsTheTimeLeft) {
  AnimationManager::GetInstance()->AddAnimation(AnimationData{"btnHoverStart", 4, 0.05f, false});
  Button* b = Add({{1, "btnHoverStart"}}, {{1, 0.5f}});
  MoveMouse(0.0f, 0.0f);
  Frame();
  Frame(0.125f);
  MoveMouse(0.9f, 0.9f);
  Frame(0.125f);
  Frame();
  EXPECT_EQ(b->state_, ButtonState::Idle);
  // Two frames were spent in HoverStart: 0.5 - 2 * 0.125 = 0.25. Only a phase that runs out resets
  // the timers.
  EXPECT_FLOAT_EQ(b->timers_[ButtonState::HoverStart], 0.25f);
}

TEST_F(ButtonTest, DrawsTheStatesTextureOrItsOwn) {
  for (const char* name : {"btn", "btnHover"}) AddSheet(name, 1, 1);
  Button* plain = Add();
  Button* textured = Add({{0, "btn"}, {2, "btnHover"}});
  // The state is set by hand with no update, so Draw alone picks the texture; the plain button has
  // no texture map and falls back to textureName_.
  plain->state_ = textured->state_ = ButtonState::Hovered;
  plain->Draw();
  textured->Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(CallsOf(calls, "btn").size(), 1u);
  EXPECT_EQ(CallsOf(calls, "btnHover").size(), 1u);
}

TEST_F(ButtonTest, HoverTextureThatIsNoAnimationFailsBeforeTheSound) {
  Add({{0, "btn"}, {1, "btn"}});
  MoveMouse(0.0f, 0.0f);
  Frame();
  // The first frame only asked for HoverStart. Entering it here looks for an animation called
  // "btn", which was not added.
  EXPECT_ANY_THROW(Frame());
  EXPECT_EQ(HoverCount(), 0u);
}

}  // namespace
