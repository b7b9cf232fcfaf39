#include <memory>
#include <string>

#include "SceneFixture.h"
#include "scenes/SceneMenu.h"
#include "support/NamedScene.h"

namespace {

using SceneMenuTest = SceneFixture;

TEST_F(SceneMenuTest, SetUpWaitsUntilTheMenuIsTheOnlyScene) {
  SceneManager* manager = SceneManager::GetInstance();
  manager->AppendScene(std::make_unique<NamedScene>("Tutorial", 0.5f));
  testing::internal::CaptureStdout();
  manager->AppendScene(std::make_unique<SceneMenu>());
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Menu Load\n");
  manager->scenes_.front()->exiting_ = true;
  testing::internal::CaptureStdout();
  for (int i = 0; i < 4; ++i) manager->Update(0.25f);  // the bystander fades out and goes
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Menu Initialize\n");
}

TEST_F(SceneMenuTest, PictureUnderTheFadeInThenTheFadeOutWins) {
  testing::internal::CaptureStdout();
  SceneMenu menu;
  testing::internal::GetCapturedStdout();
  menu.fadeInTime_ = 0.25f;
  menu.Draw();
  auto calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "ui_MainMenu01").size(), 1u);
  ASSERT_EQ(CallsOf(calls, "FadeBG").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "FadeBG")[0].color_.a, 0.25f);
  menu.exiting_ = true;
  menu.fadeOutTime_ = 0.5f;
  menu.Draw();
  calls = TakeDrawCalls();
  ASSERT_EQ(CallsOf(calls, "FadeBG").size(), 1u);
  EXPECT_FLOAT_EQ(CallsOf(calls, "FadeBG")[0].color_.a, 0.75f);
}

}  // namespace
