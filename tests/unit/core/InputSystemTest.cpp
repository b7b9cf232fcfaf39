/*
 * Checks how sampled keyboard, mouse and pad input turns into key states. A test changes the fake
 * source, lets InputSystem take a sample with Update and then reads the state, so a state lasts
 * until the next sample. Further tests run the input system inside an engine at two frame rates,
 * or set up a window with bars to see which mouse presses are ignored. The last test leaves the
 * fake out and pushes real SDL events through SdlInputSource. InputSystem and Camera are
 * singletons, which the fixture destroys after each test so that no key history carries over.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "core/Engine.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/Seams.h"
#include "graphics/Camera.h"
#include "graphics/PictureViewport.h"
#include "platform/SdlInputSource.h"
#include "support/FakeInputSource.h"
#include "support/FakeTicks.h"
#include "support/NamedScene.h"

namespace {

class InputSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    input_ = InputSystem::GetInstance();
    // The source is set before Initialize, so the system works with the fake from its start.
    input_->SetSource(fake_);
    input_->Initialize();
  }
  void TearDown() override {
    InputSystem::DestroyInstance();
    Camera::DestroyInstance();
  }
  // Takes exactly one sample and reads the key from it. Calling it twice without input in between
  // moves the state on, for instance from Pressed to Held.
  KeyState Sample(int code) {
    input_->Update(0.0f);
    return input_->GetKeyState(code);
  }

  // Shared between the test and the input system, so input made here shows up in the system's next
  // sample.
  std::shared_ptr<FakeInputSource> fake_ = std::make_shared<FakeInputSource>();
  InputSystem* input_ = nullptr;
  // Looks fake_ up on each call, so it follows when a test replaces the source in mid-run.
  VirtualKeyboard& keys() { return fake_->keyboard_; }
};

TEST_F(InputSystemTest, KeyStatesFollowTheSampledBytesAndATapBetweenSamplesIsOnePress) {
  constexpr int W = 87;
  EXPECT_EQ(Sample(W), KeyState::Up);
  keys().KeyDown(W);
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  keys().KeyDown(W);  // a repeat of a held key changes nothing
  EXPECT_EQ(Sample(W), KeyState::Held);
  EXPECT_EQ(Sample(W), KeyState::Held);
  keys().KeyUp(W);
  EXPECT_EQ(Sample(W), KeyState::Released);
  EXPECT_EQ(Sample(W), KeyState::Up);

  keys().KeyDown(W);  // a tap between two samples: a press, let go at the next sample
  keys().KeyUp(W);
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  EXPECT_EQ(Sample(W), KeyState::Released);
  EXPECT_EQ(Sample(W), KeyState::Up);
  // Each tap ends with the key up, so the next sample reads Pressed and the one after it Released,
  // however many taps there were.
  for (int tap = 0; tap < 3; ++tap) {  // several taps between two samples are still one press
    keys().KeyDown(W);
    keys().KeyUp(W);
  }
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  EXPECT_EQ(Sample(W), KeyState::Released);
  keys().KeyDown(W);  // tapped, then pressed again and held: the held press goes on
  keys().KeyUp(W);
  keys().KeyDown(W);
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  EXPECT_EQ(Sample(W), KeyState::Held);
  keys().KeyUp(W);
  EXPECT_EQ(Sample(W), KeyState::Released);

  keys().KeyDown(W);
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  keys().KeyUp(W);  // released and pressed again between samples
  keys().KeyDown(W);
  // The key is down in this sample and in the one before, yet the state is Pressed and not Held,
  // so the new press between them is not lost.
  EXPECT_EQ(Sample(W), KeyState::Pressed);

  fake_->fail_ = true;  // an unreadable sample changes nothing
  keys().KeyUp(W);
  EXPECT_EQ(Sample(W), KeyState::Pressed);
  fake_->fail_ = false;
  // The key went up while sampling failed. The first readable sample still reports the release,
  // because the failed one left the state at Pressed.
  EXPECT_EQ(Sample(W), KeyState::Released);
}

// Notes a key's state in every frame, as the systems after the input system read it.
class KeyWatch : public ISystem {
 public:
  explicit KeyWatch(int code) : ISystem("Key Watch"), code_(code) {}
  void Initialize() override {}
  // The letters are indexed by the enum's value, so this needs Up, Pressed, Held and Released to
  // be 0 to 3 in that order.
  void Update(float) override { seen_ += "UPHR"[static_cast<int>(InputSystem::GetInstance()->GetKeyState(code_))]; }
  void Draw() override {}
  std::string seen_;

 private:
  int code_;
};

// The player's presses and releases between the frames of a running engine,
// at times given in frames (1.25: a quarter of a frame after the second one).
struct KeyEvent {
  double atFrame;
  bool down;
};

// Events timed before a frame's number are applied ahead of that frame. A tap at 1.1 and 1.4 is
// therefore unseen by frames 0 and 1, read as Pressed in frame 2, Released in frame 3 and Up in
// frame 4, which gives "UUPRU".
TEST_F(InputSystemTest, APressAndReleaseWithinOneFrameIsOnePressAtAnyFrameRate) {
  const struct {
    const char* what;
    std::vector<KeyEvent> events;
    const char* states;  // frame by frame: Up, Pressed, Held, Released
  } cases[] = {
      {"a tap inside one frame", {{1.1, true}, {1.4, false}}, "UUPRU"},
      {"two taps inside one frame", {{1.1, true}, {1.3, false}, {1.5, true}, {1.7, false}}, "UUPRU"},
      {"taps in two frames running", {{1.1, true}, {1.4, false}, {2.1, true}, {2.4, false}}, "UUPPRU"},
      {"a press held over two frames", {{1.1, true}, {3.1, false}}, "UUPHRU"},
      {"a release and a tap inside one frame", {{0.5, true}, {2.2, false}, {2.5, true}, {2.8, false}}, "UPHPRU"},
  };
  for (const int fps : {60, 10}) {
    for (const int code : {87, 1}) {  // W and the left mouse button
      for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(fps) + " fps, code " + std::to_string(code) + ": " + c.what);
        const double frameMs = 1000.0 / fps;
        // Each case starts with a new input system and a new source, so keys left over from the
        // case before cannot affect its first frame.
        InputSystemTest::TearDown();
        fake_ = std::make_shared<FakeInputSource>();
        InputSystemTest::SetUp();
        FakeTicks ticks;
        Engine engine(ticks);
        KeyWatch watch(code);
        // The input system is added first, so the watch reads the sample taken in the same frame.
        engine.AddSystem(input_);
        engine.AddSystem(&watch);
        size_t next = 0;
        for (size_t frame = 0; frame < std::string(c.states).size(); ++frame) {
          // next keeps its place from frame to frame, so each event is delivered once and in
          // order, and several may fall into one frame.
          for (; next < c.events.size() && c.events[next].atFrame < static_cast<double>(frame); ++next) {
            c.events[next].down ? keys().KeyDown(code) : keys().KeyUp(code);
          }
          // At 60 fps a frame takes about 16.7 ms and at 10 fps 100 ms. The event times are in
          // frames, so the expected letters are the same for both.
          ticks.now_ = static_cast<double>(frame) * frameMs;
          engine.RunFrame();
        }
        EXPECT_EQ(watch.seen_, c.states);
      }
    }
  }
}

TEST_F(InputSystemTest, CodesOutsideTheTableAlwaysReadUp) {
  keys().KeyDown(300);
  keys().KeyDown(-5);
  input_->Update(0.0f);
  // Codes run from 0 to 255, so 256 is the first one outside. A key press on 300 or -5 must
  // neither show up nor disturb the sample.
  for (int code : {300, -5, 256, 1 << 30}) EXPECT_EQ(input_->GetKeyState(code), KeyState::Up) << code;
}

TEST_F(InputSystemTest, PressedKeysComeInAscendingOrderAndModifiersSetTheirGenericCode) {
  keys().KeyDown(68);
  keys().KeyDown(2);
  keys().KeyDown(163);  // right Ctrl
  input_->Update(0.0f);
  // Three keys went down but four codes are listed: right Ctrl, 163, also sets the generic 17. The
  // order is by code and not by time of pressing.
  EXPECT_EQ(input_->GetPressedKeys(), (std::vector<int>{2, 17, 68, 163}));
  keys().KeyDown(162);  // left Ctrl as well; the generic code stays held
  // The left key is new in this sample, but 17 was already down through the right one, so it reads
  // Held. It is released only when both sides are up.
  EXPECT_EQ(Sample(17), KeyState::Held);
  keys().KeyUp(163);
  EXPECT_EQ(Sample(17), KeyState::Held) << "still down on the other side";
  keys().KeyUp(162);
  EXPECT_EQ(Sample(17), KeyState::Released);
  EXPECT_TRUE(input_->GetPressedKeys().empty());
}

TEST(InputKeyNames, TheTableNamesItsCodesAndNothingElse) {
  const std::pair<unsigned, const char*> names[] = {
      {1, "LMB"},    {2, "RMB"},      {4, "MMB"},   {8, "Backspace"}, {9, "Tab"},     {13, "Enter"}, {16, "Shift"},
      {27, "ESC"},   {32, "Space"},   {37, "Left"}, {38, "Up"},       {39, "Right"},  {40, "Down"},  {48, "0"},
      {57, "9"},     {65, "A"},       {90, "Z"},    {112, "F1"},      {123, "F12"},   {160, "LShift"},
      {161, "RShift"}, {186, ";"},    {187, "+"},   {188, ","},       {189, "-"},     {190, "."},    {191, "/"},
      {192, "`"},    {219, "["},      {220, "\\"},  {221, "]"},       {222, "'"},     {0, ""},       {3, ""},
      {17, ""},      {18, ""},        {47, ""},     {96, ""},         {124, ""},      {162, ""},     {193, ""},
      {300, ""},
  };
  for (const auto& [code, name] : names) EXPECT_EQ(InputSystem::GetKeyName(code), name) << code;
  // The total catches names that the samples above would miss: 3 mouse buttons, 6 keys from
  // Backspace to Space, 4 arrows, 10 digits, 26 letters, 12 function keys, 2 sided shifts and 11
  // punctuation keys make 74.
  int named = 0;
  for (unsigned code = 0; code < 256; ++code) named += InputSystem::GetKeyName(code).empty() ? 0 : 1;
  EXPECT_EQ(named, 74);
}

TEST_F(InputSystemTest, TheMouseMapsToScreenAndWorldPositions) {
  Camera* camera = Camera::GetInstance();
  camera->position_ = {1000.0f, -500.0f, 0.0f, 1.0f};
  fake_->mouseX_ = 640;
  fake_->mouseY_ = 360;
  EXPECT_EQ(input_->GetMouseScreenPosition(), glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(input_->GetMouseWorldPosition(), glm::vec2(1000.0f, -500.0f));
  // The right end of the top row maps to (1, 1): window rows count downwards, while the screen
  // position grows upwards.
  fake_->mouseX_ = 1280;
  fake_->mouseY_ = 0;
  EXPECT_EQ(input_->GetMouseScreenPosition(), glm::vec2(1.0f, 1.0f));
  // The world position is the camera's position plus half the view's size at this corner. The
  // view's height is its width times aspect_.
  EXPECT_EQ(input_->GetMouseWorldPosition(),
            glm::vec2(1000.0f + camera->viewWidth_ / 2.0f, -500.0f + camera->viewWidth_ * camera->aspect_ / 2.0f));
}

// A 1280 x 800 window: the picture fills rows 40 to 759, bars above and below.
class BarClickTest : public InputSystemTest {
 protected:
  void SetUp() override {
    InputSystemTest::SetUp();
    // The picture is 1280 x 720, which leaves 800 - 720 = 80 rows, 40 for each bar.
    View().screenToNDC = [] { return FitPicture(1280, 800).WindowToDevice(); };
  }
  void PointAt(glm::ivec2 at) {
    fake_->mouseX_ = at.x;
    fake_->mouseY_ = at.y;
  }

  static constexpr int kLeft = 1;
};

// One sample: the pointer's pixel, then the left button: 'd' down, 'u' up,
// "du" a tap between two samples, "" nothing.
struct Step {
  glm::ivec2 at;
  const char* button;
};

constexpr glm::ivec2 kInPicture{640, 400}, kOnTopBar{640, 20}, kOnBottomBar{640, 790};

// What counts is where the press began. Begun on a bar, it stays ignored even when dragged into
// the picture, until the button is let go; begun in the picture, it goes on as Held over a bar.
// One sample is taken before the steps, so each string has one letter more than there are steps.
TEST_F(BarClickTest, APressThatBeginsOnABarIsIgnoredUntilReleased) {
  struct Case {
    const char* what;
    std::vector<Step> steps;
    std::string states;  // the left button's states, one letter per sample: Up, Pressed, Held, Released
  };
  const Case cases[] = {
      {"a click in the picture", {{kInPicture, "d"}, {kInPicture, ""}, {kInPicture, "u"}, {kInPicture, ""}}, "UPHRU"},
      {"a click on the top bar", {{kOnTopBar, "d"}, {kOnTopBar, ""}, {kOnTopBar, "u"}, {kOnTopBar, ""}}, "UUUUU"},
      {"the top bar's last row", {{{640, 39}, "d"}, {{640, 39}, "u"}}, "UUU"},
      {"the picture's first row", {{{640, 40}, "d"}, {{640, 40}, "u"}}, "UPR"},
      {"the picture's last row", {{{640, 759}, "d"}, {{640, 759}, "u"}}, "UPR"},
      {"the bottom bar's first row", {{{640, 760}, "d"}, {{640, 760}, "u"}}, "UUU"},
      {"a tap between samples on a bar", {{kOnBottomBar, "du"}, {kOnBottomBar, ""}}, "UUU"},
      {"a tap between samples in the picture", {{kInPicture, "du"}, {kInPicture, ""}, {kInPicture, ""}}, "UPRU"},
      {"pressed on a bar, dragged into the picture, then a click there",
       {{kOnTopBar, "d"}, {kInPicture, ""}, {kInPicture, "u"}, {kInPicture, "d"}, {kInPicture, "u"}}, "UUUUPR"},
      {"pressed in the picture, dragged onto a bar", {{kInPicture, "d"}, {kOnTopBar, ""}, {kOnTopBar, "u"}}, "UPHR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputSystemTest::TearDown();
    fake_ = std::make_shared<FakeInputSource>();
    // Calls the base version, which leaves the window mapping set by this fixture's own SetUp in
    // place.
    InputSystemTest::SetUp();
    PointAt(kInPicture);
    std::string seen(1, "UPHR"[static_cast<int>(Sample(kLeft))]);
    for (const Step& step : c.steps) {
      PointAt(step.at);
      // All letters of a step are applied before its single sample, so "du" reaches the input
      // system as a tap that is already over.
      for (const char* b = step.button; *b; ++b) *b == 'd' ? keys().KeyDown(kLeft) : keys().KeyUp(kLeft);
      seen += "UPHR"[static_cast<int>(Sample(kLeft))];
    }
    EXPECT_EQ(seen, c.states);
  }
}

// Both codes go down over a bar in the same sample. The mouse button is held back, while the space
// key gets through.
TEST_F(BarClickTest, OnlyTheMouseButtonsPressedOnABarAreIgnored) {
  PointAt(kOnTopBar);
  keys().KeyDown(2);
  keys().KeyDown(32);  // a key is no pointer press
  input_->Update(0.0f);
  EXPECT_EQ(input_->GetKeyState(2), KeyState::Up);
  EXPECT_EQ(input_->GetKeyState(32), KeyState::Pressed);
  // The pad's trigger shoots through the left mouse button's binding, wherever the mouse rests.
  input_->SetKeyBindings({87, 65, 83, 68, 2, 1, 27});
  SceneManager::GetInstance()->AppendScene(std::make_unique<NamedScene>("Game"));  // the level is played
  fake_->pad_.connected = true;
  fake_->pad_.rightTrigger = 1.0f;
  // The pointer is still on the top bar and the left button was not pressed, so this press comes
  // from the trigger alone.
  EXPECT_EQ(Sample(kLeft), KeyState::Pressed);
}

TEST(SdlInputSource, KeyAndButtonEventsReachTheTableByVirtualKeyCode) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  {
    SdlInputSource source;
    uint8_t state[256];
    source.GetKeyboardState(state);  // starts watching
    // SDL copies a pushed event into its queue, so the local variable may go out of scope right
    // after the call.
    auto key = [](Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
      SDL_Event event{};
      event.type = type;
      event.key.keysym.scancode = code;
      event.key.repeat = repeat;
      SDL_PushEvent(&event);
    };
    auto button = [](Uint32 type, Uint8 which) {
      SDL_Event event{};
      event.type = type;
      event.button.button = which;
      SDL_PushEvent(&event);
    };
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    key(SDL_KEYDOWN, SDL_SCANCODE_W, 1);
    key(SDL_KEYDOWN, SDL_SCANCODE_LSHIFT);
    key(SDL_KEYDOWN, SDL_SCANCODE_EQUALS);  // a tap: down for this sample, up for the next
    key(SDL_KEYUP, SDL_SCANCODE_EQUALS);
    button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    key(SDL_KEYDOWN, SDL_SCANCODE_KP_1);  // no code: ignored
    source.GetKeyboardState(state);
    // In these bytes 0x80 marks a key that is down in the sample, and the low bit stays set after
    // the release. A held key reads 0x81, a released one 0x01 and one that was not pressed 0x00.
    EXPECT_EQ(state[87], 0x81);
    EXPECT_EQ(state[160], 0x81);
    EXPECT_EQ(state[16], 0x81);
    EXPECT_EQ(state[187], 0x81);
    EXPECT_EQ(state[2], 0x81);
    // The keypad key translates to 0, and that must not end up as a press in slot 0.
    EXPECT_EQ(state[0], 0x00);
    source.GetKeyboardState(state);
    EXPECT_EQ(state[187], 0x01);
    EXPECT_EQ(state[87], 0x81);
    const std::pair<SDL_Scancode, int> codes[] = {
        {SDL_SCANCODE_A, 65},      {SDL_SCANCODE_Z, 90},        {SDL_SCANCODE_0, 48},      {SDL_SCANCODE_1, 49},
        {SDL_SCANCODE_F11, 122},   {SDL_SCANCODE_ESCAPE, 27},   {SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_SPACE, 32},
        {SDL_SCANCODE_DOWN, 40},   {SDL_SCANCODE_APOSTROPHE, 222}, {SDL_SCANCODE_RALT, 165}, {SDL_SCANCODE_KP_1, 0},
    };
    for (const auto& [scancode, code] : codes) EXPECT_EQ(SdlInputSource::VirtualKeyOf(scancode), code) << scancode;

    // SDL shut down and started again: the next sample watches anew.
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    // Reading while SDL's events are shut down is part of the test: this call lets the source
    // notice that it has to watch again.
    source.GetKeyboardState(state);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    source.GetKeyboardState(state);
    key(SDL_KEYUP, SDL_SCANCODE_W);
    source.GetKeyboardState(state);
    // The low bit from the press before the shutdown is still set, so the table's contents outlive
    // the restart.
    EXPECT_EQ(state[87], 0x01);
  }
  // The block above has ended, so the source is destroyed while SDL's event subsystem is still
  // running.
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
