/*
 * Drives toggle buttons through the real UI manager: an element file is written to the Settings
 * folder, the layers are loaded and activated, and simulated mouse input is stepped frame by
 * frame. The tests then compare the button's own flag with what it controls, namely registered
 * actions, the graphics client's fullscreen flag or the saved tutorial progress. The manager, the
 * graphics client and the action tables are shared by the whole process, so each test sets up the
 * part it relies on.
 */
#include <sstream>
#include <string>

#include "UIFixture.h"
#include "core/TutorialProgress.h"
#include "graphics/GraphicsClient.h"
#include "support/ExpectEngineError.h"
#include "ui/Button.h"
#include "ui/ToggleActions.h"
#include "ui/ToggleButton.h"

namespace {

std::string ToggleJson(const std::string& action, int layer = 17) {
  return ElementJson("ToggleButton", "{" + BaseNode(9, layer, "box") + R"(, "action_": ")" + action +
                                         R"(", "width_": 0.2, "height_": 0.2, "offset_": {"x": 0.0, "y": 0.0},)"
                                         R"( "filled_": "check"})");
}

// Toggle buttons read from the Settings layer's folder (box centred on (0.5, -0.25)).
class ToggleButtonTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    AddSheet("box", 1, 1);
    AddSheet("check", 1, 1);
    GraphicsClient::GetInstance()->fullscreen_ = false;
  }
  // The layer keeps ownership, so the returned pointer lasts only until the layers are loaded
  // again. Activation has to follow LoadLayers, which leaves each layer inactive. Null means the
  // folder gave no element or one of another class.
  ToggleButton* Load(const std::string& action, int layer = 17) {
    WriteElement("Settings", "TestToggleButton.json", ToggleJson(action, layer));
    UIManager* ui = UIManager::GetInstance();
    ui->LoadLayers();
    ui->SetLayerActive(UILayerIndex::Settings, true);
    auto& elements = ui->layers_[UILayerIndex::Settings]->elements_;
    // An EXPECT does not leave the function, so the emptiness check below is still needed before
    // indexing.
    EXPECT_EQ(elements.size(), 1u);
    return elements.empty() ? nullptr : dynamic_cast<ToggleButton*>(elements[0].get());
  }
  static void Frame() { UIManager::GetInstance()->Update(0.1f); }
  // A complete click: hover, release on the box, and the two frames until the action runs.
  void Click() {
    // The box's centre, which MoveMouse turns into window pixel (960, 450).
    MoveMouse(0.5f, -0.25f);
    Frame();
    Frame();
    SetLeftButton(KeyState::Released);
    Frame();
    SetLeftButton(KeyState::Up);
    Frame();
    Frame();
  }
  static std::vector<std::string> DrawnTextures(ToggleButton& b) {
    b.Draw();
    std::vector<std::string> names;
    for (const DrawCall& c : TakeDrawCalls()) names.push_back(c.texture_);
    return names;
  }
};

TEST_F(ToggleButtonTest, ClicksAlternateBetweenTheOnAndOffActions) {
  std::string calls;
  ToggleOnActions["Count"] = [&](bool on) { calls += on ? "on+" : "on-"; };
  ToggleOffActions["Count"] = [&](bool on) { calls += on ? "off+" : "off-"; };
  ToggleButton* b = Load("Count");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->type_, 9);
  Click();
  EXPECT_TRUE(b->toggled_);
  EXPECT_EQ(HoverSounds(), (std::vector<std::string>{"Hover", "Hover"})) << "on arrival and again after the click";
  EXPECT_FLOAT_EQ(b->scale_.x, 384.0f) << "back at its own size once clicked";
  Click();
  Click();
  // The new state picks the table and is also the argument: clicks one and three run the on action
  // with true, click two the off action with false.
  EXPECT_EQ(calls, "on+off-on+");
  EXPECT_EQ(b->state_, ButtonState::HoverStart);  // pointer still on it after the last click
}

TEST_F(ToggleButtonTest, UnknownActionFlipsTheOverlayAndIsReportedEachTime) {
  ToggleButton* b = Load("NoSuchToggle");
  std::ostringstream out;
  std::streambuf* old = std::cout.rdbuf(out.rdbuf());
  Click();
  const bool afterFirst = b->toggled_;
  Click();
  // Restored before any expectation can return or print, because cout must not keep pointing at a
  // buffer that dies with this test.
  std::cout.rdbuf(old);
  EXPECT_TRUE(afterFirst);
  EXPECT_FALSE(b->toggled_);
  EXPECT_EQ(out.str(), std::string(std::bad_function_call().what()) + "\n" + std::bad_function_call().what() + "\n");
}

TEST_F(ToggleButtonTest, FullscreenToggleSwitchesTheModeAndFollowsF11) {
  GraphicsClient* graphics = GraphicsClient::GetInstance();
  ToggleButton* b = Load("Fullscreen");
  Click();
  EXPECT_TRUE(graphics->fullscreen_);
  EXPECT_EQ(DrawnTextures(*b), (std::vector<std::string>{"box", "check"}));

  graphics->fullscreen_ = false;  // what F11 does to the flag
  // One update without a click is enough for the button to take over the flag, so the click below
  // switches fullscreen on rather than off.
  Frame();
  EXPECT_FALSE(b->toggled_);
  EXPECT_EQ(DrawnTextures(*b), std::vector<std::string>{"box"});
  Click();
  EXPECT_TRUE(graphics->fullscreen_);
}

// Ticked means the next Play starts with the tutorial; finishing it unticks the box.
TEST_F(ToggleButtonTest, TutorialToggleShowsWhetherTheTutorialComesNext) {
  SetTutorialFinished(true);
  ToggleButton* b = Load("Tutorial");
  Frame();
  EXPECT_FALSE(b->toggled_);
  Click();
  EXPECT_TRUE(b->toggled_);
  EXPECT_FALSE(TutorialFinished());
  Click();
  EXPECT_TRUE(TutorialFinished());
  SetTutorialFinished(false);  // as a tutorial played to its end would not
  Frame();
  EXPECT_TRUE(b->toggled_);
}

TEST_F(ToggleButtonTest, OverlayLiesOneLayerNearerAndTheNearestLayerHasNoRoomForIt) {
  ToggleButton* b = Load("Count", 17);
  b->toggled_ = true;
  b->Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(calls.size(), 2u);
  // Element [3][2] of the model matrix is the depth translation; smaller is nearer.
  EXPECT_LT(CallsOf(calls, "check")[0].model_[3][2], CallsOf(calls, "box")[0].model_[3][2]);

  b->layer_ = 26;
  EXPECT_ANY_THROW(b->Draw());
  EXPECT_EQ(b->layer_, 26);  // put back although the draw failed
  // Drops whatever the failed draw had queued before it threw.
  drawQueue.clear();
}

}  // namespace
