#include <set>
#include <string>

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
    for (const auto& element : UIManager::GetInstance()->layers_[expected.layer]->elements_) {
      auto* button = dynamic_cast<Button*>(element.get());
      ASSERT_NE(button, nullptr);
      actions.insert(button->action_);
      EXPECT_TRUE(ButtonActionTable.count(button->action_)) << button->action_;
      EXPECT_NEAR(button->width_, button->scale_.x / 960.0f, 1e-3f) << button->action_;
      EXPECT_NEAR(button->height_, button->scale_.y / 540.0f, 1e-3f) << button->action_;
      for (int state = ButtonState::Idle; state <= ButtonState::Clicked; ++state)
        EXPECT_TRUE(button->textureNames_.count(state)) << button->action_ << " state " << state;
    }
    EXPECT_EQ(actions, expected.actions) << UILayerName(expected.layer);
  }
}

}  // namespace
