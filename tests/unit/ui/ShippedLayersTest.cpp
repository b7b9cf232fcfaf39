#include <set>
#include <string>

#include "UIFixture.h"
#include "ui/Button.h"
#include "ui/ButtonActions.h"

namespace {

using ShippedLayersTest = UIFixture;

TEST_F(ShippedLayersTest, MainMenuHasItsFourButtonsWithHitBoxesTheSizeOfTheirPictures) {
  DataPaths() = {PathEntry{"DataFolder", "UI", std::string(QUILM_RUN_DIR) + "/Data/UI"}};
  UIManager::GetInstance()->LoadLayers();
  const auto& elements = UIManager::GetInstance()->layers_[UILayerIndex::MainMenu]->elements_;
  std::set<std::string> actions;
  for (const auto& element : elements) {
    auto* button = dynamic_cast<Button*>(element.get());
    ASSERT_NE(button, nullptr);
    actions.insert(button->action_);
    EXPECT_TRUE(ButtonActionTable.count(button->action_)) << button->action_;
    EXPECT_NEAR(button->width_, button->scale_.x / 960.0f, 1e-3f) << button->action_;
    EXPECT_NEAR(button->height_, button->scale_.y / 540.0f, 1e-3f) << button->action_;
    for (int state = ButtonState::Idle; state <= ButtonState::Clicked; ++state)
      EXPECT_TRUE(button->textureNames_.count(state)) << button->action_ << " state " << state;
  }
  EXPECT_EQ(actions, (std::set<std::string>{"Play", "SettingsMainMenu", "Credits", "QuitPrompt"}));
}

}  // namespace
