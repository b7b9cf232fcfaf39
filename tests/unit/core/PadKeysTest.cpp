/*
 * Checks how a game pad is turned into key codes and laid over the keyboard, first on PadKeys
 * alone and then through the InputSystem. The first tests build PadState values by hand and look
 * at the codes, the dead zone or the 256-byte key array that comes back. The PadCursor tests
 * change a shared FakeInputSource, run one Frame and then read key states, the cursor or the pad's
 * events. Whether the pad acts in a level or on a page depends on global state, namely the live
 * scenes and isPaused, so the order of Play, pause and Frame matters. Presses and releases are
 * found by comparing with the frame before, so a test has to run a Frame for each change it wants
 * seen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/PadKeys.h"
#include "core/SceneManager.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsClient.h"
#include "support/FakeInputSource.h"
#include "support/NamedScene.h"

namespace {

using Mode = PadKeys::Mode;
// Up, Left, Down, Right, Dash, Shoot, Pause, as a player might have remapped them.
const std::vector<int> kBindings = {38, 37, 40, 39, 16, 1, 80};

// A connected pad at rest. The other builders start from it because a pad that is not connected
// gives no codes at all, whatever its buttons say.
PadState Pad() {
  PadState pad;
  pad.connected = true;
  return pad;
}
PadState Pressing(PadButton b) {
  PadState pad = Pad();
  pad.buttons[static_cast<size_t>(b)] = true;
  return pad;
}
PadState Stick(float x, float y) {
  PadState pad = Pad();
  pad.leftX = x;
  pad.leftY = y;
  return pad;
}
PadState Triggers(float left, float right) {
  PadState pad = Pad();
  pad.leftTrigger = left;
  pad.rightTrigger = right;
  return pad;
}

// Takes a copy, so the caller's list is left as it was. Both sides of a comparison are sorted
// because the order of the codes is not part of what is promised.
std::vector<int> Sorted(std::vector<int> v) {
  std::sort(v.begin(), v.end());
  return v;
}

TEST(PadKeys, EachControlPressesItsBindingInTheLevelAndPointsElsewhere) {
  struct Case {
    const char* what;
    PadState pad;
    Mode mode;
    std::vector<int> codes;
  };
  // Codes come from kBindings by position, so up is 38 and pause is 80, while A gives 32 without a
  // binding. A stick at (-0.7, 0.7) presses two keys at once, but at (0.7, 0.1) the small y
  // presses none, although the stick as a whole is well outside the dead zone.
  const Case cases[] = {
      {"resting pad", Pad(), Mode::Level, {}},
      {"stick inside the dead zone", Stick(0.2f, -0.15f), Mode::Level, {}},
      {"stick up (y down)", Stick(0.0f, -1.0f), Mode::Level, {38}},
      {"stick down-left", Stick(-0.7f, 0.7f), Mode::Level, {37, 40}},
      {"stick right, half way", Stick(0.7f, 0.1f), Mode::Level, {39}},
      {"d-pad up", Pressing(PadButton::DpadUp), Mode::Level, {38}},
      {"d-pad right", Pressing(PadButton::DpadRight), Mode::Level, {39}},
      {"d-pad left", Pressing(PadButton::DpadLeft), Mode::Level, {37}},
      {"d-pad down", Pressing(PadButton::DpadDown), Mode::Level, {40}},
      {"left trigger dashes", Triggers(0.9f, 0.0f), Mode::Level, {16}},
      {"right trigger shoots", Triggers(0.0f, 0.9f), Mode::Level, {1}},
      {"triggers barely touched", Triggers(0.3f, 0.3f), Mode::Level, {}},
      {"left shoulder dashes", Pressing(PadButton::LeftShoulder), Mode::Level, {16}},
      {"right shoulder shoots", Pressing(PadButton::RightShoulder), Mode::Level, {1}},
      {"Start pauses", Pressing(PadButton::Start), Mode::Level, {80}},
      {"A is the space bar", Pressing(PadButton::A), Mode::Level, {32}},
      {"B does nothing in play", Pressing(PadButton::B), Mode::Level, {}},
      {"A is the space bar on a page, no click", Pressing(PadButton::A), Mode::Pages, {32}},
      {"B is no key on a page", Pressing(PadButton::B), Mode::Pages, {}},
      {"Start on a page", Pressing(PadButton::Start), Mode::Pages, {80}},
      {"the stick is the Up arrow on a page", Stick(0.0f, -1.0f), Mode::Pages, {38}},
      {"the d-pad is the arrows on a page", Pressing(PadButton::DpadRight), Mode::Pages, {39}},
      {"the stick down-left on a page", Stick(-0.7f, 0.7f), Mode::Pages, {37, 40}},
      {"triggers shoot nothing on a page", Triggers(1.0f, 1.0f), Mode::Pages, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sorted(PadKeys::DownCodes(c.pad, kBindings, c.mode)), Sorted(c.codes)) << c.what;
  }
  // Shows that the connected flag outweighs a button that is still marked as down.
  PadState unplugged = Pressing(PadButton::A);
  unplugged.connected = false;
  EXPECT_TRUE(PadKeys::DownCodes(unplugged, kBindings, Mode::Level).empty());
  EXPECT_EQ(PadKeys::DownCodes(Pressing(PadButton::Start), {}, Mode::Level), std::vector<int>{})
      << "no bindings loaded yet: nothing but the space bar";
}

// The dead zone is measured on the stick's length, not on each axis: (0.2, 0.1) has a length of
// about 0.22 and gives zero.
TEST(PadKeys, TheDeadZoneIsRoundAndTheRestScalesBackToFullTravel) {
  EXPECT_EQ(PadKeys::DeadZoned(0.2f, 0.1f), glm::vec2(0.0f));
  EXPECT_EQ(PadKeys::DeadZoned(-0.17f, 0.17f), glm::vec2(0.0f));  // 0.24 along a diagonal
  EXPECT_NEAR(PadKeys::DeadZoned(1.0f, 0.0f).x, 1.0f, 1e-6f);
  // With a dead zone of 0.25 the remaining 0.75 of travel is stretched to the full range: (0.625 -
  // 0.25) / 0.75 = 0.5, and the sign is kept.
  EXPECT_NEAR(PadKeys::DeadZoned(0.0f, -0.625f).y, -0.5f, 1e-6f);
  // The raw length is about 1.41. The result is held to a length of 1, so each axis is about 0.71
  // and a diagonal is no stronger than a straight push.
  const glm::vec2 corner = PadKeys::DeadZoned(1.0f, 1.0f);  // a square pad's corner
  EXPECT_NEAR(corner.x, corner.y, 1e-6f);
  EXPECT_NEAR(corner.x * corner.x + corner.y * corner.y, 1.0f, 1e-5f);
}

TEST(PadKeys, PadPressesLieOverTheKeyboardWithoutHidingEitherOne) {
  PadKeys keys;
  // One byte for each key code, where the high bit 0x80 means the key is down. Apply writes the
  // pad's presses into the same array that holds the keyboard's.
  uint8_t state[256] = {};
  state[87] = 0x81;  // W held on the keyboard
  keys.Apply(Pressing(PadButton::A), kBindings, Mode::Level, state);
  EXPECT_EQ(state[87], 0x81) << "the keyboard's bytes pass through";
  EXPECT_EQ(state[32] & 0x80, 0x80);
  const uint8_t first = state[32];

  // Every frame gets a fresh array, as if newly read from the keyboard, so what carries over
  // between calls is only what the PadKeys object remembers. The entire byte must match the first
  // one, not just its high bit.
  uint8_t again[256] = {};
  keys.Apply(Pressing(PadButton::A), kBindings, Mode::Level, again);
  EXPECT_EQ(again[32], first) << "a held button is no new press";
  uint8_t released[256] = {};
  keys.Apply(Pad(), kBindings, Mode::Level, released);
  EXPECT_EQ(released[32] & 0x80, 0);

  uint8_t both[256] = {};
  both[32] = 0x80;  // the space bar held while A is let go: still down
  keys.Apply(Pad(), kBindings, Mode::Level, both);
  EXPECT_EQ(both[32] & 0x80, 0x80);
}

// Drives the real InputSystem singleton from a fake source. The test and the system share fake_,
// so a change made here is picked up at the next Frame. Each test starts with a connected pad at
// rest and the mouse at (640, 360), the middle of the window, and with no scene appended it starts
// on a page.
class PadCursor : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = InputSystem::GetInstance();
    input_->SetSource(fake_);
    input_->Initialize();
    input_->SetKeyBindings(kBindings);
    fake_->pad_.connected = true;
    fake_->mouseX_ = 640;
    fake_->mouseY_ = 360;
    unscaledDt = 0.1f;
  }
  // The cursor in window pixels (no window: 1280 x 720).
  glm::vec2 Cursor() {
    // The position comes in the range -1 to 1 with y upwards, while pixels count down from the
    // top: (0, 0) becomes (640, 360) and y = 1 becomes 0.
    const glm::vec2 n = input_->GetMouseScreenPosition();
    return {(n.x + 1.0f) * 640.0f, (1.0f - n.y) * 360.0f};
  }
  void Frame() { input_->Update(0.0f); }

  std::shared_ptr<FakeInputSource> fake_ = std::make_shared<FakeInputSource>();
  InputSystem* input_ = nullptr;
};

TEST_F(PadCursor, OnPagesThePadLeavesTheCursorAlone) {
  // Both sticks are pushed all the way, so any cursor movement taken from them would be far more
  // than the half pixel allowed below.
  fake_->pad_.leftX = 1.0f;
  fake_->pad_.rightY = 1.0f;
  fake_->pad_.buttons[static_cast<size_t>(PadButton::DpadUp)] = true;
  Frame();
  EXPECT_NEAR(Cursor().x, 640.0f, 0.5f) << "the sticks and the d-pad move the focus, not the cursor";
  EXPECT_NEAR(Cursor().y, 360.0f, 0.5f);
  EXPECT_EQ(input_->GetKeyState(39), KeyState::Pressed);
  EXPECT_EQ(input_->GetKeyState(38), KeyState::Pressed);
}

// The level being played: a gameplay scene is live and the game runs.
void Play() { SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game")); }

TEST_F(PadCursor, InTheLevelTheRightStickAimsFromTheMiddleAndTheLeftStickWalks) {
  Play();
  fake_->pad_.rightX = -1.0f;
  fake_->pad_.leftY = -1.0f;
  Frame();
  // The reach is a share of the window's height, also for a sideways aim, so the aim runs on a
  // circle and not on an ellipse.
  const float reach = InputSystem::kAimReach * 720.0f;
  EXPECT_NEAR(Cursor().x, 640.0f - reach, 1.0f);
  EXPECT_NEAR(Cursor().y, 360.0f, 1.0f);
  EXPECT_EQ(input_->GetKeyState(38), KeyState::Pressed);
  // Only the right stick is let go. The left one stays up, which is why key 38 goes from Pressed
  // to Held in the next frame.
  fake_->pad_.rightX = 0.0f;
  Frame();
  EXPECT_NEAR(Cursor().x, 640.0f - reach, 1.0f) << "the aim stays where the stick left it";
  EXPECT_EQ(input_->GetKeyState(38), KeyState::Held);
}

TEST_F(PadCursor, APadButtonAndAKeyHoldingTheSameKeyAreOneKey) {
  // The space bar and A: a press of either is a press of the key, as a second
  // press on the keyboard would be; it stays down while either holds it.
  struct Step {
    // Where the key and the button stand during a frame, and the state that key 32 must report
    // after it.
    bool key, button;
    KeyState state;
  };
  // In step 1 the button joins a key that is already down and still counts as Pressed. In step 2
  // the key is let go while the button holds on, which gives Held and not Released; only step 4,
  // with both up, is a release.
  const Step steps[] = {
      {true, false, KeyState::Pressed}, {true, true, KeyState::Pressed},    {false, true, KeyState::Held},
      {true, true, KeyState::Pressed},  {false, false, KeyState::Released}, {false, true, KeyState::Pressed},
      {true, true, KeyState::Pressed},  {true, false, KeyState::Held},      {false, false, KeyState::Released},
  };
  bool keyDown = false;
  for (size_t i = 0; i < std::size(steps); ++i) {
    // The fake keyboard is told of changes only, so a key that stays down is not sent as a second
    // press.
    if (steps[i].key != keyDown) steps[i].key ? fake_->keyboard_.KeyDown(32) : fake_->keyboard_.KeyUp(32);
    keyDown = steps[i].key;
    fake_->pad_.buttons[static_cast<size_t>(PadButton::A)] = steps[i].button;
    Frame();
    EXPECT_EQ(input_->GetKeyState(32), steps[i].state) << "step " << i;
  }
}

TEST_F(PadCursor, BIsThePagesBackOnceAPressAndNothingInPlay) {
  fake_->pad_.buttons[static_cast<size_t>(PadButton::B)] = true;
  Frame();
  EXPECT_TRUE(input_->PadBackPressed());
  Frame();
  EXPECT_FALSE(input_->PadBackPressed()) << "a held B goes back once";
  // B has to be seen up for a frame before each new press; otherwise the next one would count as
  // still held, and a false result in play would prove nothing.
  fake_->pad_.buttons[static_cast<size_t>(PadButton::B)] = false;
  Frame();
  Play();
  fake_->pad_.buttons[static_cast<size_t>(PadButton::B)] = true;
  Frame();
  EXPECT_FALSE(input_->PadBackPressed());
  fake_->pad_.buttons[static_cast<size_t>(PadButton::B)] = false;
  Frame();
  isPaused = true;  // the pause page over the level is a page again
  fake_->pad_.buttons[static_cast<size_t>(PadButton::B)] = true;
  Frame();
  EXPECT_TRUE(input_->PadBackPressed());
}

TEST_F(PadCursor, PullingOutTheDrivingPadIsSeenForOneSample) {
  // Takes a first sample with the pad connected, against which the unplugging is then noticed.
  Frame();
  EXPECT_FALSE(input_->DrivingPadUnplugged());
  fake_->pad_ = PadState{};
  // The count stays at 1 through both frames that follow, so the event comes from the count
  // changing and is gone in the second one.
  fake_->pad_.unplugs = 1;
  Frame();
  EXPECT_TRUE(input_->DrivingPadUnplugged());
  EXPECT_FALSE(input_->PadConnected());
  Frame();
  EXPECT_FALSE(input_->DrivingPadUnplugged());
}

}  // namespace
