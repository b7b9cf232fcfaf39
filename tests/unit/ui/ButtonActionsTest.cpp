/*
 * Runs button actions by name and looks at what they leave behind: scene flags, UI layers,
 * isPaused, isRunning and printed text. The tests never update the scenes, so a scene sent away
 * stays in the list with exiting_ set, and pointers to it remain valid. Run captures and returns
 * the printed text, which is also where an action that cannot be called shows itself.
 */
#include <functional>
#include <memory>
#include <string>

#include "UIFixture.h"
#include "support/NamedScene.h"
#include "scenes/SceneMenu.h"
#include "ui/ButtonActions.h"

namespace {

class ButtonActionsTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    UIManager::GetInstance()->LoadLayers();
  }
  static void AllLayersOn() {
    for (int i = 0; i < UILayerIndex::Count; ++i) UIManager::GetInstance()->SetLayerActive(i, true);
  }
  static bool AnyLayerOn() {
    for (const auto& layer : UIManager::GetInstance()->layers_)
      if (layer->active_) return true;
    return false;
  }
  static std::string Run(const std::string& name) {
    testing::internal::CaptureStdout();
    RunButtonAction(name);
    return testing::internal::GetCapturedStdout();
  }
  static SceneMenu* AppendMenu() {
    // Construction logs text that is dropped here, so it does not mix with the test output.
    testing::internal::CaptureStdout();
    auto menu = std::make_unique<SceneMenu>();
    testing::internal::GetCapturedStdout();
    SceneMenu* raw = menu.get();
    SceneManager::GetInstance()->AppendScene(std::move(menu));
    return raw;
  }
};

TEST_F(ButtonActionsTest, TableHoldsEveryActionAndAnUnknownNameWritesTheEmptyCallText) {
  for (const char* name : {"Credits", "Play", "SettingsMainMenu", "Resume", "Settings", "Controls", "MainMenuPrompt",
                           "MainMenu", "QuitPrompt", "QuitYes", "PromptYes", "PromptNo"}) {
    EXPECT_TRUE(ButtonActionTable.count(name)) << name;
  }
  // The wording differs between standard libraries, so it is taken from the exception itself.
  const std::string line = std::string(std::bad_function_call().what()) + "\n";
  EXPECT_EQ(Run("NoSuchAction"), line);
  EXPECT_EQ(Run(""), line);
  // Scenes the game does not have yet answer the same way.
  for (const char* name : {"SettingsMainMenu", "MainMenuPrompt", "QuitPrompt", "PromptYes"})
    EXPECT_EQ(Run(name), line) << name;
}

TEST_F(ButtonActionsTest, SettingsAndControlsPageArithmetic) {
  const struct {
    int page;
    bool fromMainMenu;
    int settings, controls;
  } cases[] = {{0, false, 1, 2}, {1, false, 0, 2}, {2, false, 1, 0}, {1, true, 1, 2},
               {2, true, 1, 2},  {5, false, 5, 5}, {-1, true, -1, -1}};
  // From the pause menu, settings swap pages 0 and 1 and controls swap 0 and 2, while 2 leads to 1
  // and 1 to 2 directly. From the main menu there is no way to page 0: settings give 1 and
  // controls give 2 from either page. Pages outside 0 to 2 come back unchanged, as 5 and -1 show.
  for (const auto& c : cases) {
    EXPECT_EQ(PageAfterSettings(c.page, c.fromMainMenu), c.settings) << c.page << " " << c.fromMainMenu;
    EXPECT_EQ(PageAfterControls(c.page, c.fromMainMenu), c.controls) << c.page << " " << c.fromMainMenu;
  }
  EXPECT_EQ(PageAfterSettings(PageAfterSettings(0, false), false), 0);  // twice returns to the pause page
}

TEST_F(ButtonActionsTest, PlayStartsTheGameFromALiveMenu) {
  SceneMenu* menu = AppendMenu();
  AllLayersOn();
  Run("Play");
  EXPECT_TRUE(menu->startGame_);
  EXPECT_TRUE(menu->exiting_);
  EXPECT_FALSE(AnyLayerOn());
  bool startSound = false;
  // Searched in a loop, as other sounds may have been played as well.
  for (const std::string& s : HoverSounds()) startSound |= s == "StartGame";
  EXPECT_TRUE(startSound);
}

TEST_F(ButtonActionsTest, MainMenuSendsEveryLiveSceneAwayAndAppendsAStayingMenu) {
  SceneManager* scenes = SceneManager::GetInstance();
  scenes->AppendScene(std::make_unique<NamedScene>("Game"));
  scenes->AppendScene(std::make_unique<NamedScene>("Pause"));
  AllLayersOn();
  isPaused = true;
  testing::internal::CaptureStdout();
  RunButtonAction("MainMenu");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Menu Load\n");  // its set-up waits
  ASSERT_EQ(scenes->scenes_.size(), 3u);
  EXPECT_TRUE(scenes->scenes_[0]->exiting_);
  EXPECT_TRUE(scenes->scenes_[1]->exiting_);
  EXPECT_EQ(scenes->scenes_[2]->name_, "Menu");
  EXPECT_FALSE(scenes->scenes_[2]->exiting_);
  EXPECT_FALSE(AnyLayerOn());
  EXPECT_FALSE(isPaused);

  // With the menu live it only switches the layers off and unpauses.
  AllLayersOn();
  isPaused = true;
  Run("MainMenu");
  // Still three: no second menu is appended while one is live.
  EXPECT_EQ(scenes->scenes_.size(), 3u);
  EXPECT_FALSE(scenes->scenes_[2]->exiting_);
  EXPECT_FALSE(AnyLayerOn());
  EXPECT_FALSE(isPaused);
}

TEST_F(ButtonActionsTest, ResumeQuitYesAndPromptNo) {
  isPaused = true;
  Run("Resume");
  EXPECT_FALSE(isPaused);

  Run("QuitYes");
  EXPECT_FALSE(isRunning);
  // The flag is global, so it is set back before the next steps.
  isRunning = true;

  SceneManager* scenes = SceneManager::GetInstance();
  Run("PromptNo");  // no prompt: nothing
  scenes->AppendScene(std::make_unique<NamedScene>("Confirm"));
  Run("PromptNo");
  // The prompt is the first scene this test appends, hence index 0.
  EXPECT_TRUE(scenes->scenes_[0]->exiting_);
}

}  // namespace
