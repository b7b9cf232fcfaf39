/*
 * Drives the menu focus through whole UI manager frames and checks which element has it and what
 * the keys do there. Tests write key states straight into the input system, call Frame, and then
 * read the navigator, the button states or the volume of bus 2. The manager, input and sound
 * systems are singletons, so SetUp loads the layers afresh and TearDown takes back the test's
 * action and time step. One test instead loads the shipped pages and compares their focus order as
 * text.
 */
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/EngineGlobals.h"
#include "ui/Button.h"
#include "ui/ButtonActionTable.h"
#include "ui/RemappableButton.h"
#include "ui/Slider.h"
#include "ui/ToggleButton.h"

namespace {

constexpr int kTab = 9, kReturn = 13, kShift = 16, kSpace = 32;
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// What a player would call an element: its action, its key slot or its bus.
std::string Label(Focusable* element) {
  if (auto* b = dynamic_cast<Button*>(element)) return b->action_;
  if (auto* t = dynamic_cast<ToggleButton*>(element)) return t->action_;
  if (auto* r = dynamic_cast<RemappableButton*>(element)) return "key" + std::to_string(r->key_);
  if (auto* s = dynamic_cast<Slider*>(element)) return "bus" + std::to_string(s->audiobus_);
  return "?";
}

// Stops are parted by spaces and the elements sharing one stop by a plus, so two sliders on one
// row read "bus4+bus10".
std::string Labels(const std::vector<FocusStop>& stops) {
  std::string labels;
  for (const FocusStop& stop : stops) {
    if (!labels.empty()) labels += " ";
    for (size_t i = 0; i < stop.size(); ++i) labels += (i ? "+" : "") + Label(stop[i]);
  }
  return labels;
}

// The menu focus through the UI manager: keys as the input system reads them,
// elements of the "Win" and "Settings" layers of the fixture's own folder.
class MenuFocusTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    // The action holds a pointer to this fixture, so TearDown must erase it before the fixture is
    // gone.
    ButtonActionTable["TestCount"] = [this] { ++clicks_; };
    UIManager::GetInstance()->LoadLayers();
    // Away from the elements the tests add, so that the pointer hovers none of them at the start.
    MoveMouse(0.9f, 0.9f);
    // Each frame counts as 0.1 s of real time for the key repeat, although Frame passes a game
    // time step of 0.
    unscaledDt = 0.1f;
  }
  void TearDown() override {
    ButtonActionTable.erase("TestCount");
    unscaledDt = 0.0f;
    UIFixture::TearDown();
  }
  Button* AddButton(float y) {
    Button file;
    file.action_ = "TestCount";
    file.width_ = 0.4f;
    file.height_ = 0.2f;
    file.layer_ = 8;
    file.position_ = {0.0f, y};
    file.scale_ = {100.0f, 50.0f};
    return static_cast<Button*>(Add(UILayerIndex::Win, file.Clone()));
  }
  Slider* AddSlider(float y) {
    Slider file;
    file.audiobus_ = 2;
    file.startPos_ = -0.5f;
    file.endPos_ = 0.5f;
    file.position_ = {0.0f, y};
    return static_cast<Slider*>(Add(UILayerIndex::Settings, file.Clone()));
  }
  BaseUI* Add(int layer, std::unique_ptr<BaseUI> element) {
    // Taken before the move, which leaves the unique_ptr empty; the layer owns the element from
    // then on.
    BaseUI* raw = element.get();
    UIManager::GetInstance()->layers_[layer]->elements_.push_back(std::move(element));
    UIManager::GetInstance()->SetLayerActive(layer, true);
    return raw;
  }
  static void Key(int code, KeyState state) { InputSystem::GetInstance()->keyStates_[code] = state; }
  // A key pressed for one frame, then up.
  static void Tap(int code) {
    Key(code, KeyState::Pressed);
    Frame();
    Key(code, KeyState::Up);
  }
  static void Frame() { UIManager::GetInstance()->Update(0.0f); }  // the menus run while paused
  // Needs a focused stop, as the result is dereferenced unchecked; gives the first element of a
  // stop that holds several.
  static Focusable* Focused() { return UIManager::GetInstance()->navigator_.Focused()->front(); }
  static float Music() {
    // No real volume is negative, so a read that fails shows up as -1.
    float v = -1.0f;
    SoundSystem::GetInstance()->GetBus(2)->getVolume(&v);
    return v;
  }

  int clicks_ = 0;
};

TEST_F(MenuFocusTest, TheShippedPagesReadTopToBottomThenLeftToRight) {
  DataPaths() = {PathEntry{"DataFolder", "UI", std::string(QUILM_RUN_DIR) + "/Data/UI"}};
  UIManager* ui = UIManager::GetInstance();
  ui->LoadLayers();
  const std::string column = "Resume Settings Controls Back MainMenuPrompt";
  const struct {
    std::vector<int> layers;
    std::string order;
  } pages[] = {
      {{UILayerIndex::MainMenu}, "Play SettingsMainMenu Credits QuitPrompt"},
      {{UILayerIndex::PauseMenu}, column},
      {{UILayerIndex::PauseMenu, UILayerIndex::Settings}, "bus0 bus2 bus4+bus10 Fullscreen Tutorial " + column},
      {{UILayerIndex::PauseMenu, UILayerIndex::Controls}, "key0 key1 key4 key2 key5 key3 key6 DefaultKeys " + column},
      {{UILayerIndex::PauseMenu, UILayerIndex::PauseMenuTutorial}, column + " SkipTutorial"},
      {{UILayerIndex::PauseMenuMainMenu, UILayerIndex::Settings}, "bus0 bus2 bus4+bus10 Fullscreen Tutorial Settings Controls Back"},
      {{UILayerIndex::Confirm}, "PromptYes PromptNo"},
      {{UILayerIndex::Win}, "MainMenu QuitPrompt Credits"},
  };
  for (const auto& page : pages) {
    // Layers left active by the previous page would add their elements to this page's order.
    ui->DeactivateAllLayers();
    for (int layer : page.layers) ui->SetLayerActive(layer, true);
    EXPECT_EQ(Labels(FocusOrder(ui->layers_)), page.order) << UILayerName(page.layers.back());
  }
  ui->DeactivateAllLayers();
  ui->SetLayerActive(UILayerIndex::Confirm, true);
  Frame();
  EXPECT_EQ(Label(Focused()), "PromptNo") << "a prompt starts on No";
}

TEST_F(MenuFocusTest, TheFocusedButtonShowsAsHoveredAndTheKeysClickIt) {
  Button* top = AddButton(0.3f);
  Button* bottom = AddButton(-0.3f);
  // One press reaches the bottom button, so the move counts from the top one.
  Tap(kDown);  // the keys take over from the pointer, which is on neither
  EXPECT_EQ(Focused(), bottom);
  Frame();
  EXPECT_EQ(bottom->state_, ButtonState::HoverStart);
  EXPECT_EQ(HoverSounds(), std::vector<std::string>{"Hover"});
  Frame();
  EXPECT_EQ(bottom->state_, ButtonState::Hovered);
  EXPECT_FLOAT_EQ(bottom->scale_.x, 105.0f) << "grown as under the pointer";
  EXPECT_EQ(top->state_, ButtonState::Idle);
  // With two buttons both moves wrap round: Tab goes from the last to the first, Shift+Tab from
  // the first to the last.
  Tap(kTab);
  Key(kShift, KeyState::Held);
  Tap(kTab);
  Key(kShift, KeyState::Up);
  EXPECT_EQ(Focused(), bottom) << "Tab on, Shift+Tab back";
  for (int code : {kReturn, kSpace}) {
    Tap(code);
    EXPECT_EQ(bottom->state_, ButtonState::Clicked);
    Frame();  // leaving Clicked runs the action
  }
  EXPECT_EQ(clicks_, 2);
  EXPECT_EQ(top->state_, ButtonState::Idle);

  MoveMouse(0.0f, 0.3f);  // onto the top button: the pointer leads again
  Frame();
  Frame();
  EXPECT_EQ(top->state_, ButtonState::HoverStart);
  EXPECT_EQ(bottom->state_, ButtonState::Idle);
  // Up from the top button wraps to the bottom one. Had the focus still counted from the bottom
  // button, Up would have led to the top.
  Tap(kUp);
  EXPECT_EQ(Focused(), bottom) << "the keys go on from the button under the pointer";
}

TEST_F(MenuFocusTest, LeftAndRightStepTheFocusedSliderByATenth) {
  AddSlider(0.0f);
  // A tenth of the track is 0.2 of volume, as the range runs from 0 to 2. From 1.05 the first step
  // right goes to the next mark, 1.2, and not to 1.25.
  SoundSystem::GetInstance()->GetBus(2)->setVolume(1.05f);  // dragged between two tenths
  const struct {
    int key;
    float after;
  } steps[] = {{kRight, 1.2f}, {kRight, 1.4f}, {kLeft, 1.2f}, {kLeft, 1.0f}};
  for (const auto& s : steps) {
    Tap(s.key);
    EXPECT_NEAR(Music(), s.after, 1e-5f);
  }
  Frame();
  // Steps land on multiples of 0.2 and stop at 0 and 2. A volume a rounding error off a mark
  // counts as on it: 0.6000001 goes up to 0.8, not to 0.6. One clearly between marks goes to the
  // nearest mark in the direction of the step, as 0.99 down to 0.8.
  const struct {
    float from;
    int direction;
    float to;
  } cases[] = {{0.0f, -1, 0.0f}, {0.0f, 1, 0.2f}, {2.0f, 1, 2.0f}, {1.9999f, 1, 2.0f}, {0.6f, -1, 0.4f},
               {0.6000001f, 1, 0.8f}, {0.99f, -1, 0.8f}};
  for (const auto& c : cases) EXPECT_NEAR(SteppedVolume(c.from, c.direction), c.to, 1e-5f) << c.from << " " << c.direction;
}

TEST_F(MenuFocusTest, AHeldArrowRepeatsInRealTime) {
  std::vector<Button*> buttons;
  // Added from top to bottom, so the index in the vector is also the place in the focus order.
  for (float y : {0.6f, 0.3f, 0.0f, -0.3f, -0.6f}) buttons.push_back(AddButton(y));
  // The press itself moves the focus at once, from button 0 to button 1; the wait for the first
  // repeat starts after it.
  Key(kDown, KeyState::Pressed);
  Frame();
  EXPECT_EQ(Focused(), buttons[1]);
  Key(kDown, KeyState::Held);
  for (int i = 0; i < 3; ++i) Frame();  // 0.3 s held
  EXPECT_EQ(Focused(), buttons[1]);
  Frame();  // 0.4 s: the first repeat
  EXPECT_EQ(Focused(), buttons[2]);
  Frame();
  Frame();
  EXPECT_EQ(Focused(), buttons[4]) << "then every tenth of a second";
  Key(kDown, KeyState::Up);
  Frame();
  EXPECT_EQ(Focused(), buttons[4]);
}

}  // namespace
