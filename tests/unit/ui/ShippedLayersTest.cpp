/*
 * Loads the real UI data from the run directory through the UI manager and checks the resulting
 * elements against the code that has to serve them. Each test first replaces the fixture's
 * temporary UI folder with the shipped one, then calls LoadLayers and walks the layers' element
 * lists. The fixture puts the old data paths back and destroys the manager afterwards.
 */
#include <set>
#include <string>
#include <vector>

#include "UIFixture.h"
#include "ui/Button.h"
#include "ui/ButtonActionTable.h"

namespace {

using ShippedLayersTest = UIFixture;

TEST_F(ShippedLayersTest, ButtonsHaveTheirActionsAndHitBoxesTheSizeOfTheirPictures) {
  DataPaths() = {PathEntry{"DataFolder", "UI", std::string(QUILM_RUN_DIR) + "/Data/UI"}};
  UIManager::GetInstance()->LoadLayers();
  const struct {
    int layer;
    std::set<std::string> actions;
  } layers[] = {
      {UILayerIndex::MainMenu, {"Play", "SettingsMainMenu", "Credits", "QuitPrompt"}},
      {UILayerIndex::Confirm, {"PromptYes", "PromptNo"}},
  };
  for (const auto& expected : layers) {
    std::set<std::string> actions;
    // ASSERT_NE ends the test at the first element that is not a Button, so these two layers may
    // hold nothing else.
    for (const auto& element : UIManager::GetInstance()->layers_[expected.layer]->elements_) {
      auto* button = dynamic_cast<Button*>(element.get());
      ASSERT_NE(button, nullptr);
      actions.insert(button->action_);
      EXPECT_TRUE(ButtonActionTable.count(button->action_)) << button->action_;
      // The scale is half the drawn size on a screen 1920 by 1080 units from centre to edge, so a
      // scale.x of 384 spans 384 / 960 = 0.4 device units.
      EXPECT_NEAR(button->width_, button->scale_.x / 960.0f, 1e-3f) << button->action_;
      EXPECT_NEAR(button->height_, button->scale_.y / 540.0f, 1e-3f) << button->action_;
      for (int state = ButtonState::Idle; state <= ButtonState::Clicked; ++state)
        EXPECT_TRUE(button->textureNames_.count(state)) << button->action_ << " state " << state;
    }
    EXPECT_EQ(actions, expected.actions) << UILayerName(expected.layer);
  }
}

// What a player sees on each pause or settings page is its own layer plus the
// sub-page's: one way back on each, and every button's action exists.
TEST_F(ShippedLayersTest, EveryPauseAndSettingsPageHasOneBackButton) {
  DataPaths() = {PathEntry{"DataFolder", "UI", std::string(QUILM_RUN_DIR) + "/Data/UI"}};
  UIManager::GetInstance()->LoadLayers();
  const std::vector<std::vector<int>> pages = {
      {UILayerIndex::PauseMenu},
      {UILayerIndex::PauseMenu, UILayerIndex::Settings},
      {UILayerIndex::PauseMenu, UILayerIndex::Controls},
      {UILayerIndex::PauseMenuMainMenu, UILayerIndex::Settings},
      {UILayerIndex::PauseMenuMainMenu, UILayerIndex::Controls},
  };
  for (const auto& page : pages) {
    int backs = 0;
    std::string names;
    for (int layer : page) {
      names += std::string(UILayerName(layer)) + " ";
      for (const auto& element : UIManager::GetInstance()->layers_[layer]->elements_) {
        auto* button = dynamic_cast<Button*>(element.get());
        if (!button) continue;
        EXPECT_TRUE(ButtonActionTable.count(button->action_)) << button->action_;
        // The comparison adds 0 or 1, so a button matching by both action and texture prefix
        // counts once.
        backs += button->action_ == "Back" || button->textureName_.rfind("ui_ButtonBack", 0) == 0;
      }
    }
    EXPECT_EQ(backs, 1) << names;
  }
}

}  // namespace
