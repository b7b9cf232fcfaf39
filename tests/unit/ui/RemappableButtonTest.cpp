#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "core/EngineException.h"
#include "core/Transform.h"
#include "graphics/gl/DrawFunctions.h"
#include "graphics/text/TextData.h"
#include "support/PlayerFixture.h"
#include "support/TextFixture.h"
#include "ui/Button.h"
#include "ui/RemappableButton.h"

namespace {

// The slot is written unchecked, so the same text can also produce the files that loading must
// refuse. The 18 comes back as the button's layer_.
std::string KeyButtonJson(int slot) {
  return ElementJson("RemappableButton", "{" + BaseNode(10, 18, "key") + R"(, "key_": )" + std::to_string(slot) +
                                             R"(, "width_": 0.2, "height_": 0.2, "offset_": {"x": 0.0, "y": 0.0}})");
}

// Indexed by key slot, so the valid slots run from 0 to 6.
const std::vector<int> kDefaultBindings = {87, 65, 83, 68, 2, 1, 27};

// A key button of the Controls layer, read from its file (centred on (0.5, -0.25)).
class RemappableButtonTest : public UIFixture {
 protected:
  // The file must be written before the layers load. Loading replaces the elements, so a pointer
  // from an earlier call is no longer valid. The bindings are reset too, which undoes what a
  // previous case captured.
  RemappableButton* Load(int slot) {
    WriteElement("Controls", "UpRemappableButton.json", KeyButtonJson(slot));
    UIManager* ui = UIManager::GetInstance();
    ui->LoadLayers();
    ui->SetLayerActive(UILayerIndex::Controls, true);
    InputSystem::GetInstance()->SetKeyBindings(kDefaultBindings);
    return dynamic_cast<RemappableButton*>(ui->layers_[UILayerIndex::Controls]->elements_.at(0).get());
  }
  // One frame: the keyboard and mouse are sampled, then the layers update.
  void Frame(float dt = 0.1f) {
    // Sampling first lets the button see a key change in the same frame.
    InputSystem::GetInstance()->Update(dt);
    UIManager::GetInstance()->Update(dt);
  }
};

// After a click the next press decides: the lowest code pressed is bound, a
// key another action had swaps the two, and Esc or the pad end the wait with
// the old key kept, except that the Pause row takes Esc.
TEST_F(RemappableButtonTest, AClickWaitsForTheNextKeyWhichBindsSwapsOrCancels) {
  constexpr int kDash = 4, kPause = 6, kEsc = 27, kNoPad = -1;
  const auto with = [](std::vector<std::pair<int, int>> changes, std::vector<int> bindings = kDefaultBindings) {
    for (const auto& [slot, code] : changes) bindings[slot] = code;
    return bindings;
  };
  const struct {
    const char* what;
    int slot;
    std::vector<int> before, pressed;
    int padButton;
    std::vector<int> after;
  } cases[] = {
      {"D and A at once", kDash, kDefaultBindings, {68, 65}, kNoPad, with({{kDash, 65}, {1, 2}})},
      {"a free key", kDash, kDefaultBindings, {69}, kNoPad, with({{kDash, 69}})},
      {"the left mouse button, Shoot's", kDash, kDefaultBindings, {1}, kNoPad, with({{kDash, 1}, {5, 2}})},
      {"S, Down's", kDash, kDefaultBindings, {83}, kNoPad, with({{kDash, 83}, {2, 2}})},
      {"its own key", kDash, kDefaultBindings, {2}, kNoPad, kDefaultBindings},
      {"Esc cancels", kDash, kDefaultBindings, {kEsc}, kNoPad, kDefaultBindings},
      {"Esc with another key cancels", kDash, kDefaultBindings, {69, kEsc}, kNoPad, kDefaultBindings},
      {"Esc on the Pause row binds", kPause, with({{kPause, 80}}), {kEsc}, kNoPad, kDefaultBindings},
      {"the pad's B cancels", kDash, kDefaultBindings, {}, static_cast<int>(PadButton::B), kDefaultBindings},
      {"the pad's A cancels", kDash, kDefaultBindings, {}, static_cast<int>(PadButton::A), kDefaultBindings},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RemappableButton* b = Load(c.slot);
    InputSystem::GetInstance()->SetKeyBindings(c.before);
    MoveMouse(0.5f, -0.25f);
    Frame();
    Frame();
    mouse_->keyboard_.KeyDown(1);
    Frame();  // Pressed: no change
    Frame();  // Held: asks for Pressed
    Frame();
    EXPECT_EQ(b->state_, ButtonState::Pressed);
    EXPECT_FLOAT_EQ(b->textScale_, 1.4f * 0.8f);
    mouse_->keyboard_.KeyUp(1);
    Frame();  // Released: asks for Clicked
    Frame();  // in Clicked
    EXPECT_FALSE(b->waitingForKey_);
    Frame(0.0f);  // leaves Clicked: the wait begins, paused or not
    ASSERT_TRUE(b->waitingForKey_);
    Frame(0.0f);  // nothing pressed: waits on
    EXPECT_TRUE(b->waitingForKey_);
    EXPECT_TRUE(KeyCapWaiting());

    for (int code : c.pressed) mouse_->keyboard_.KeyDown(code);
    if (c.padButton != kNoPad) {
      mouse_->pad_.connected = true;
      mouse_->pad_.buttons[c.padButton] = true;
    }
    Frame(0.0f);
    for (int code : c.pressed) mouse_->keyboard_.KeyUp(code);
    mouse_->pad_ = PadState{};
    EXPECT_FALSE(b->waitingForKey_);
    EXPECT_FALSE(KeyCapWaiting());
    EXPECT_EQ(InputSystem::GetInstance()->keyBindings_, c.after);
    Frame();
  }
}

TEST(RemappableButtonSwap, AKeyTakenFromAnotherActionGivesItTheOldOne) {
  const struct {
    std::vector<int> before;
    int slot, code;
    std::vector<int> after;
  } cases[] = {
      {{87, 65, 83, 68, 2, 1, 27}, 0, 68, {68, 65, 83, 87, 2, 1, 27}},  // Up takes D: Right gets W
      {{87, 65, 83, 68, 2, 1, 27}, 6, 87, {27, 65, 83, 68, 2, 1, 87}},  // Pause takes W: Up gets Esc
      {{87, 65, 83, 68, 2, 1, 27}, 3, 69, {87, 65, 83, 69, 2, 1, 27}},  // a free key: nothing else moves
      {{87, 65}, 3, 65, {87, 0, 0, 65, 0, 0, 0}},                        // a short list: Left gets the unbound 0
      {{87, 65, 83, 68, 2, 1, 27}, 7, 69, {87, 65, 83, 68, 2, 1, 27}},  // no such slot
  };
  for (const auto& c : cases) EXPECT_EQ(SwapInKey(c.before, c.slot, c.code), c.after) << c.slot << " " << c.code;
}

TEST_F(RemappableButtonTest, ASlotOutsideTheBindingsIsRefusedNamingTheFile) {
  std::string path;
  for (int slot : {-1, 7, 100}) {
    path = WriteElement("Controls", "BadRemappableButton.json", KeyButtonJson(slot));
    // Loading has to throw; reaching ADD_FAILURE means that the slot was let through.
    try {
      UIManager::GetInstance()->LoadLayers();
      ADD_FAILURE() << "slot " << slot << " was accepted";
    } catch (const EngineException& e) {
      EXPECT_NE(e.message_.find(path), std::string::npos) << e.message_;
      EXPECT_NE(e.message_.find("key slot " + std::to_string(slot)), std::string::npos) << e.message_;
    }
  }
  // The three bad slots shared one file name. Left in place, it would make the loads below throw
  // as well.
  std::filesystem::remove(path);
  for (int slot : {0, 6}) EXPECT_EQ(Load(slot)->key_, slot);
}

// The glyphs as the text pass lays them out from the model's pen and baseline.
glm::vec4 DrawnInk(const std::string& text, const glm::mat4& m) {
  // Starts inside out, so the first corner replaces all four bounds; x and y hold the minimum, z
  // and w the maximum.
  glm::vec4 box(1e9f, 1e9f, -1e9f, -1e9f);
  float pen = m[3][0];
  for (char c : text) {
    const Character& glyph = TextData::GetInstance()->GetCharacter(static_cast<signed char>(c));
    for (const glm::vec4& v : GlyphQuad(glyph, pen, m[3][1], m[0][0], m[1][1])) {
      box = glm::vec4(std::min(box.x, v.x), std::min(box.y, v.y), std::max(box.z, v.x), std::max(box.w, v.y));
    }
  }
  return box;
}

TEST_F(RemappableButtonTest, TheLabelsInkIsCentredOnTheButtonAndLongNamesAreSqueezed) {
  TextFixture text;
  RemappableButton b;
  b.position_ = {0.4f, -0.2f};  // centre (896, 288) of the 1280 x 720 picture, at every window size
  const struct {
    const char* label;
    float xScale;
  } cases[] = {{"W", 1.4f}, {"I", 1.4f}, {"?", 1.4f}, {"LMB", 0.56f}, {"ESC", 0.56f}, {"SPACE", 0.56f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const glm::mat4 m = b.KeyLabelModel(c.label, 1.4f);
    EXPECT_NEAR(m[0][0], c.xScale, 1e-5f);
    EXPECT_FLOAT_EQ(m[1][1], 1.4f);
    const glm::vec4 ink = DrawnInk(c.label, m);
    EXPECT_NEAR(0.5f * (ink.x + ink.z), 896.0f, 0.5f);
    EXPECT_NEAR(0.5f * (ink.y + ink.w), 288.0f, 0.5f);
  }
  const glm::mat4 empty = b.KeyLabelModel("", 1.4f);  // an unnamed code: nothing to centre
  EXPECT_NEAR(empty[3][0], 896.0f, 1e-3f);
  EXPECT_NEAR(empty[3][1], 288.0f, 1e-3f);
}

TEST_F(RemappableButtonTest, DrawsTheBoundKeysNameOrAGreenQuestionMarkInFrontOfTheButton) {
  AddSheet("key", 1, 1);
  TextFixture text;
  RemappableButton* b = Load(4);
  const struct {
    int code;
    bool waiting;
    std::string label;
  } cases[] = {{69, false, "E"}, {1, false, "LMB"}, {255, false, ""}, {69, true, "?"}};
  // Draw is called without an Update, so the waiting flag set here can't be consumed by a capture.
  // Code 255 has no name, yet its empty label is still queued.
  for (const auto& c : cases) {
    InputSystem::GetInstance()->keyBindings_[4] = c.code;
    b->waitingForKey_ = c.waiting;
    b->Draw();
    const auto calls = TakeDrawCalls();
    ASSERT_EQ(calls.size(), 2u);
    const DrawCall& label = calls[1];  // nearer, so drawn last
    ASSERT_EQ(label.type_, kDrawText);
    EXPECT_EQ(label.data_->contents_, c.label);
    EXPECT_EQ(label.data_->color_, c.waiting ? glm::vec4(0.2f, 1.0f, 0.5f, 1.0f) : glm::vec4(1.0f));
    EXPECT_EQ(calls[0].texture_, "key");
    // The label is drawn nearer than the button, but that must not stay behind in the button's own
    // layer.
    EXPECT_EQ(b->layer_, 18);
  }
}

// The input system's bindings reach the player at once, and the new key walks it.
TEST(RemappableButtonPlayer, TheCapturedKeyDrivesThePlayer) {
  PlayerFixture f;
  f.AddPlayer();
  f.Settle();
  InputSystem::GetInstance()->SetKeyBindings(kDefaultBindings);
  RemappableButton file;
  file.key_ = 0;
  auto clone = file.Clone();
  auto* b = static_cast<RemappableButton*>(clone.get());
  b->waitingForKey_ = true;

  constexpr int kI = 73;
  f.KeyDown(kI);
  // The key has to be sampled before the button looks for a pressed one; the clone is in no layer
  // and is updated by hand.
  InputSystem::GetInstance()->Update(0.0f);
  b->Update(0.0f);
  EXPECT_EQ(InputSystem::GetInstance()->keyBindings_[0], kI);
  EXPECT_EQ(f.player_->up_, kI);

  const float y0 = f.player_->Get<Transform>()->position_.y;
  // The captured key is still held down, so a quarter of a second of steps must move the player up
  // by more than 50 units.
  for (int i = 0; i < 5; ++i) f.Step(0.05f);
  EXPECT_GT(f.player_->Get<Transform>()->position_.y, y0 + 50.0f);
}

TEST(RemappableButtonPlayer, WithoutAPlayerOnlyTheInputBindingsChange) {
  auto keyboard = std::make_shared<FakeInputSource>();
  InputSystem* input = InputSystem::GetInstance();
  input->SetSource(keyboard);
  input->SetKeyBindings(kDefaultBindings);
  RemappableButton file;
  file.key_ = 5;
  auto b = file.Clone();
  static_cast<RemappableButton*>(b.get())->waitingForKey_ = true;
  keyboard->keyboard_.KeyDown(69);
  input->Update(0.0f);
  b->Update(0.0f);
  EXPECT_EQ(input->keyBindings_[5], 69);
}

}  // namespace
