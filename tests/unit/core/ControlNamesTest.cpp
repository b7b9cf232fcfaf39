/*
 * Checks the words that prompts use for controls, and which device those prompts follow. The table
 * tests pass text, bindings and key codes straight to the naming functions, with no state between
 * rows. The fixture drives the InputSystem singleton through a fake source: a test changes the
 * fake's keys, mouse or pad, then Sample runs one update and reads which device was news last.
 * That answer carries over from one sample to the next, so the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ControlNames.h"
#include "core/InputSystem.h"
#include "support/FakeInputSource.h"

namespace {

TEST(ControlNames, PlaceholdersReadAsTheBoundKeysOrThePadsControls) {
  const KeyBindings defaults = kDefaultKeyBindings;
  // The slots run up, left, down, right, dash, shoot, pause, so 'E' fills {Dash} and 9 fills
  // {Shoot} as Tab. {Next} has no slot and reads as the spacebar with either set.
  const KeyBindings arrows = {38, 37, 40, 39, 'E', 9, 'P'};
  const struct {
    std::string text;
    KeyBindings bindings;
    bool pad;
    std::string filled;
  } cases[] = {
      {"Walk with {Move}.", defaults, false, "Walk with W, A, S and D."},
      {"Press {Dash} to dash.", defaults, false, "Press the right mouse button to dash."},
      {"Press {Shoot} to throw.", defaults, false, "Press the left mouse button to throw."},
      {"Press {Pause} to pause.", defaults, false, "Press Escape to pause."},
      {"Press {Next} to continue.", defaults, false, "Press spacebar to continue."},
      {"{Up}{Left}{Down}{Right}", defaults, false, "WASD"},
      {"Walk with {Move}.", arrows, false, "Walk with Up, Left, Down and Right."},
      {"{Dash}, {Shoot}, {Pause}, {Next}", arrows, false, "E, Tab, P, spacebar"},
      {"Walk with {Move}.", arrows, true, "Walk with the left stick."},
      {"{Up}/{Left}/{Down}/{Right}", defaults, true,
       "up on the left stick/left on the left stick/down on the left stick/right on the left stick"},
      {"{Dash}, {Shoot}, {Pause}, {Next}", arrows, true, "LT, RT, Start, A"},
      {"Press {Dash}", {87, 65}, false, "Press key 0"},  // a list too short names the slot unbound
      {"{Shoot}", {87, 65, 83, 68, 2, 17, 27}, false, "key 17"},  // Control has no cap name
      {"no names here", defaults, false, "no names here"},
      {"{Jump} {} {{Up} {Up", defaults, false, "{Jump} {} {W {Up"},
      {"}{Dash}{", defaults, true, "}LT{"},
      {"", defaults, false, ""},
  };
  // Unknown or unclosed names pass through unchanged: in "{{Up} {Up" only the inner {Up} is
  // replaced, which gives "{W {Up".
  for (const auto& c : cases) EXPECT_EQ(FillControlNames(c.text, c.bindings, c.pad), c.filled) << c.text;
  EXPECT_FALSE(HasControlNames("Press spacebar to continue."));
  EXPECT_TRUE(HasControlNames("Press {Next} to continue."));
}

TEST(ControlNames, KeysAreNamedAsASentenceWouldNameThem) {
  const struct {
    int code;
    const char* name;
  } cases[] = {{1, "the left mouse button"}, {2, "the right mouse button"}, {4, "the middle mouse button"},
               {27, "Escape"}, {32, "spacebar"}, {69, "E"}, {13, "Enter"}, {112, "F1"}, {187, "+"},
               {17, "key 17"}, {300, "key 300"}, {-1, "key -1"}};
  // A code without a name, negative ones included, falls back to "key " and its number.
  for (const auto& c : cases) EXPECT_EQ(KeyProseName(c.code), c.name) << c.code;
}

// The prompts follow the device the player touched last: a pad control newly
// in use, or a key, a click or a mouse move.
class PromptDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = InputSystem::GetInstance();
    input_->SetSource(fake_);
    input_->Initialize();
    // Being connected is not news by itself: the first sample still expects the keyboard.
    fake_->pad_.connected = true;
  }
  // The input system is a singleton, so destroying it keeps the last device of one test out of the
  // next.
  void TearDown() override { InputSystem::DestroyInstance(); }
  bool Sample() {
    input_->Update(0.0f);
    return input_->LastInputFromPad();
  }
  void Button(PadButton b, bool down) { fake_->pad_.buttons[static_cast<size_t>(b)] = down; }

  std::shared_ptr<FakeInputSource> fake_ = std::make_shared<FakeInputSource>();
  InputSystem* input_ = nullptr;
};

TEST_F(PromptDeviceTest, TheLastNewsDecides) {
  EXPECT_FALSE(Sample()) << "the keyboard until the pad is used";
  Button(PadButton::A, true);
  EXPECT_TRUE(Sample());
  EXPECT_TRUE(Sample()) << "a held button keeps it";
  fake_->keyboard_.KeyDown('W');
  EXPECT_FALSE(Sample()) << "a key takes it back although A is still held";
  fake_->keyboard_.KeyUp('W');
  Button(PadButton::A, false);
  EXPECT_FALSE(Sample()) << "letting go of a pad button is no news";

  fake_->pad_.leftX = 0.9f;  // the stick pushed
  EXPECT_TRUE(Sample());
  fake_->mouseX_ = 100;
  EXPECT_FALSE(Sample()) << "the mouse moved";
  EXPECT_FALSE(Sample()) << "the stick held where it was is no news";
  fake_->pad_.leftX = 0.0f;
  fake_->pad_.rightTrigger = 1.0f;
  EXPECT_TRUE(Sample());
  fake_->keyboard_.KeyDown(1);  // a click
  EXPECT_FALSE(Sample());
  fake_->keyboard_.KeyUp(1);

  // Makes the pad the latest device again, so that the false after the unplugging comes from the
  // missing pad and not from the earlier click.
  Button(PadButton::Start, true);
  EXPECT_TRUE(Sample());
  fake_->pad_ = PadState{};  // pulled out
  EXPECT_FALSE(Sample()) << "without a pad the prompts name keys";
}

}  // namespace
