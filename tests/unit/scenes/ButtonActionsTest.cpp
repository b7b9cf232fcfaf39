/*
 * Checks what the named button actions do to the live scenes, the UI layers and the global flags
 * isPaused and isRunning. A test appends scenes to the SceneManager, runs an action by its name,
 * then looks at the scenes' fields, the flags and the text written by loading and unloading
 * scenes. Reading that text with Lines also clears it, so the order of the reads decides which
 * lines a check sees. Scenes and flags outlive an action, and the tests that loop over staged
 * scenes destroy the manager and reset the flags after each case.
 */
#include <functional>
#include <memory>
#include <string>

#include "../scenes/GameSceneFixture.h"
#include "core/TutorialProgress.h"
#include "gameplay/PlayerObject.h"
#include "scenes/ButtonActions.h"
#include "scenes/SceneConfirm.h"
#include "scenes/SceneMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTutorial.h"
#include "support/NamedScene.h"
#include "ui/ButtonActionTable.h"
#include "ui/RemappableButton.h"

namespace {

class ButtonActionsTest : public GameSceneFixture {
 public:
  // Switched on before an action so that a later AnyLayerOn can tell whether the action switched
  // them off.
  static void AllLayersOn() {
    for (int i = 0; i < UILayerIndex::Count; ++i) UIManager::GetInstance()->SetLayerActive(i, true);
  }
  static bool AnyLayerOn() {
    for (const auto& layer : UIManager::GetInstance()->layers_)
      if (layer->active_) return true;
    return false;
  }
  std::string Run(const std::string& name) {
    // Throws away the text left by the set-up, so that what is returned comes from the action
    // alone.
    Lines();
    RunButtonAction(name);
    return Lines();
  }
  template <class T>
  static T* Live(const char* name) {
    return dynamic_cast<T*>(SceneManager::GetInstance()->FindScene(name));
  }
  SceneTutorial* StartTutorial() {
    SceneTutorial* tutorial = Append(std::make_unique<SceneTutorial>());
    // Drops the lines written while the tutorial loads, so a test's next Lines starts after them.
    Lines();
    return tutorial;
  }
  // Sets the page, the origin and the pause flag by hand, so a test can start from any page
  // without the key presses that lead there. The scene manager owns the returned scene, and the
  // pointer ends with it.
  static ScenePause* OpenPause(int page, bool fromMainMenu) {
    ScenePause* pause = Append(std::make_unique<ScenePause>());
    pause->page_ = page;
    pause->fromMainMenu_ = fromMainMenu;
    isPaused = true;
    return pause;
  }
};

TEST_F(ButtonActionsTest, TableHoldsEveryActionAndAnUnknownNameWritesTheEmptyCallText) {
  for (const char* name : {"Credits", "Play", "SettingsMainMenu", "Resume", "Settings", "Controls", "MainMenuPrompt",
                           "MainMenu", "QuitPrompt", "QuitYes", "PromptYes", "PromptNo", "Back", "SkipTutorial",
                           "DefaultKeys"}) {
    EXPECT_TRUE(ButtonActionTable.count(name)) << name;
  }
  // The wording of this exception differs between standard libraries, so it is asked for here and
  // not written out. An unknown or empty name must write it and not let the exception out.
  const std::string line = std::string(std::bad_function_call().what()) + "\n";
  EXPECT_EQ(Run("NoSuchAction"), line);
  EXPECT_EQ(Run(""), line);
}

TEST_F(ButtonActionsTest, SettingsAndControlsPageArithmetic) {
  // Page 0 is the pause page, 1 the settings and 2 the controls. In play, a button pressed on its
  // own page leads back to 0, as Settings does on page 1. Over the main menu there is no pause
  // page to return to, so page 1 stays 1. Pages outside 0 to 2, such as 5 and -1, come back
  // unchanged.
  const struct {
    int page;
    bool fromMainMenu;
    int settings, controls;
  } cases[] = {{0, false, 1, 2}, {1, false, 0, 2}, {2, false, 1, 0}, {1, true, 1, 2},
               {2, true, 1, 2},  {5, false, 5, 5}, {-1, true, -1, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(PageAfterSettings(c.page, c.fromMainMenu), c.settings) << c.page << " " << c.fromMainMenu;
    EXPECT_EQ(PageAfterControls(c.page, c.fromMainMenu), c.controls) << c.page << " " << c.fromMainMenu;
  }
  // The buttons act on the live overlay, and on nothing without one.
  Run("Settings");
  // Three presses walk the pages 0, 1, 2 and back to 0, the last because Controls is pressed on
  // its own page.
  ScenePause* pause = OpenPause(0, false);
  Run("Settings");
  EXPECT_EQ(pause->page_, 1);
  Run("Controls");
  EXPECT_EQ(pause->page_, 2);
  Run("Controls");
  EXPECT_EQ(pause->page_, 0);
}

// Back leads from a level's settings or controls page to its pause page, and
// from the pause page or any page over the main menu out of the overlay.
TEST_F(ButtonActionsTest, BackStepsOnePageTowardsWhereThePlayerCameFrom) {
  // When Back leaves the overlay it clears the pause flag and keeps the page number, so the last
  // three cases end on the page they began with.
  const struct {
    int page;
    bool fromMainMenu;
    int pageAfter;
    bool pausedAfter;
  } cases[] = {{1, false, 0, true}, {2, false, 0, true}, {0, false, 0, false},
               {1, true, 1, false}, {2, true, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + (c.fromMainMenu ? " from the menu" : " in play"));
    ScenePause* pause = OpenPause(c.page, c.fromMainMenu);
    Run("Back");
    EXPECT_EQ(pause->page_, c.pageAfter);
    EXPECT_EQ(isPaused, c.pausedAfter);
    // Destroys the overlay that `pause` points to, so the next case cannot find it by name and act
    // on the wrong one.
    SceneManager::DestroyInstance();
    isPaused = false;
  }
  StartTutorial()->continueToGame_ = false;  // the tutorial's pause page: Back resumes it
  OpenPause(0, false);
  Run("Back");
  EXPECT_FALSE(isPaused);
  EXPECT_TRUE(Live<SceneTutorial>("Tutorial")->continueToGame_);
}

// Each action on its own, from the scenes that call it.
TEST_F(ButtonActionsTest, EachActionFromItsCallers) {
  // `arrange` builds the scenes a button is pressed from and `check` looks at the result. Between
  // the two the loop below switches all layers on and runs the action.
  const struct {
    const char* name;
    std::function<void(ButtonActionsTest&)> arrange;
    std::function<void(ButtonActionsTest&)> check;
  } cases[] = {
      {"Play", [](auto& t) { t.Append(std::make_unique<SceneMenu>()); },
       [](auto&) {
         // The menu is still live here: Play only marks it as leaving and as starting the game,
         // and the change of scene comes with later frames.
         auto* menu = Live<SceneMenu>("Menu");
         EXPECT_TRUE(menu->startGame_ && menu->exiting_);
         EXPECT_FALSE(AnyLayerOn());
         const auto sounds = PlayedSounds();
         EXPECT_NE(std::find(sounds.begin(), sounds.end(), "StartGame"), sounds.end());
       }},
      {"SettingsMainMenu", [](auto& t) { t.Append(std::make_unique<SceneMenu>()); },
       [](auto&) {
         auto* pause = Live<ScenePause>("Pause");
         ASSERT_NE(pause, nullptr);
         EXPECT_EQ(pause->page_, ScenePause::kSettingsPage);
         EXPECT_TRUE(pause->fromMainMenu_);
         EXPECT_TRUE(isPaused);
         EXPECT_FALSE(AnyLayerOn());
       }},
      {"Resume", [](auto& t) { t.StartTutorial()->continueToGame_ = false; isPaused = true; },
       [](auto&) {
         EXPECT_FALSE(isPaused);
         EXPECT_TRUE(Live<SceneTutorial>("Tutorial")->continueToGame_);
       }},
      {"MainMenuPrompt", [](auto&) { OpenPause(0, false); },
       [](auto&) {
         auto* prompt = Live<SceneConfirm>("Confirm");
         ASSERT_NE(prompt, nullptr);
         EXPECT_TRUE(prompt->toMainMenu_);
         // Unlike Play and SettingsMainMenu, this action leaves the layers as they are.
         EXPECT_TRUE(AnyLayerOn());  // the prompt's own update switches them
         EXPECT_TRUE(isPaused);
       }},
      {"QuitPrompt", [](auto& t) { t.Append(std::make_unique<SceneMenu>()); },
       [](auto&) {
         auto* prompt = Live<SceneConfirm>("Confirm");
         ASSERT_NE(prompt, nullptr);
         EXPECT_FALSE(prompt->toMainMenu_);
       }},
      {"PromptNo", [](auto&) { Append(std::make_unique<SceneConfirm>()); },
       [](auto&) { EXPECT_TRUE(SceneManager::GetInstance()->FindScene("Confirm")->exiting_); }},
      {"QuitYes", [](auto&) {}, [](auto&) { EXPECT_FALSE(isRunning); }},
      {"DefaultKeys",
       [](auto& t) {
         // The tutorial brings the player object whose keys are checked below.
         t.StartTutorial();
         // Binds up to 38, the up arrow, so that the 87 expected afterwards can only come from the
         // action.
         ApplyKeyBindings({38, 37, 40, 39, 16, 1, 80});
       },
       [](auto&) {
         // Both places must change: the input system's table and the copy of the keys that the
         // player object holds.
         EXPECT_EQ(InputSystem::GetInstance()->keyBindings_, kDefaultKeyBindings);
         EXPECT_EQ(static_cast<PlayerObject*>(FindPlayerObject())->up_, 87) << "the player walks with W again";
       }},
      {"SkipTutorial",
       [](auto& t) {
         t.StartTutorial();
         OpenPause(ScenePause::kPausePage, false);
         Live<SceneTutorial>("Tutorial")->continueToGame_ = false;  // as the pause key leaves it
       },
       [](auto&) {
         EXPECT_FALSE(isPaused);
         for (int i = 0; i < 4; ++i) Frame();  // the tutorial leaves, fading out, into the level
         EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Background", "Game"}));
         EXPECT_TRUE(TutorialFinished());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    // Comes after `arrange`, because setting up a scene may change the layers and so hide what the
    // action does to them.
    AllLayersOn();
    Run(c.name);
    c.check(*this);
    SceneManager::DestroyInstance();
    isPaused = false;
    // QuitYes clears this flag, and the following cases need the game running again.
    isRunning = true;
  }
}

TEST_F(ButtonActionsTest, PromptYesQuitsOrReturnsToTheMenuAndNeedsAPrompt) {
  // With no prompt live there is no question to answer, so the game must go on running.
  Run("PromptYes");
  EXPECT_TRUE(isRunning);
  Append(std::make_unique<SceneConfirm>())->toMainMenu_ = false;
  Run("PromptYes");
  EXPECT_FALSE(isRunning);
  isRunning = true;
  // Removes the first prompt, so the next run finds the one that leads to the menu.
  SceneManager::DestroyInstance();

  Append(std::make_unique<NamedScene>("Game"));
  Append(std::make_unique<SceneConfirm>())->toMainMenu_ = true;
  // Nothing but the load of the menu is written: the action itself unloads neither the level nor
  // the prompt.
  EXPECT_EQ(Run("PromptYes"), "Menu Load\n");
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Game", "Confirm", "Menu"}));
  EXPECT_TRUE(isRunning);
}

TEST_F(ButtonActionsTest, MainMenuSendsEveryLiveSceneAwayAndAppendsAStayingMenu) {
  SceneManager* scenes = SceneManager::GetInstance();
  Append(std::make_unique<NamedScene>("Game"));
  Append(std::make_unique<NamedScene>("Pause"));
  AllLayersOn();
  isPaused = true;
  EXPECT_EQ(Run("MainMenu"), "Menu Load\n");  // its set-up waits
  // Scenes stand in the order they were appended, so index 2 is the new menu and the two before it
  // are those sent away.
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
  // Still three scenes: a live menu is kept and no second one is added.
  EXPECT_EQ(scenes->scenes_.size(), 3u);
  EXPECT_FALSE(scenes->scenes_[2]->exiting_);
  EXPECT_FALSE(AnyLayerOn());
  EXPECT_FALSE(isPaused);
}

TEST_F(ButtonActionsTest, MainMenuFromThePausedTutorialBuildsNoLevel) {
  SceneTutorial* tutorial = StartTutorial();
  Tap(27);  // the pause key
  ASSERT_TRUE(isPaused);
  // Left true, this flag would lead the leaving tutorial on into the level, so MainMenu has to
  // clear it.
  tutorial->continueToGame_ = true;  // as if resumed once before
  Run("MainMenu");
  EXPECT_FALSE(tutorial->continueToGame_);
  EXPECT_FALSE(isPaused);
  for (int i = 0; i < 4; ++i) Frame();
  // The lines hold no load of a level, and the menu is initialized only after both old scenes are
  // unloaded.
  EXPECT_EQ(Lines(),
            "Background Shutdown\nBackground Unload\nTutorial Shutdown\nTutorial Unload\nMenu Initialize\n");
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Menu"}));
  // Leaving by way of the menu does not count as finishing, unlike skipping the tutorial.
  EXPECT_FALSE(TutorialFinished());
}

TEST_F(ButtonActionsTest, SkipTutorialDoesNothingWithoutATutorial) {
  Append(std::make_unique<NamedScene>("Game"));
  // Gives the action a pause it could wrongly end, so the flag still set below shows that nothing
  // was done.
  OpenPause(ScenePause::kPausePage, false);
  Run("SkipTutorial");
  EXPECT_TRUE(isPaused);
  EXPECT_FALSE(TutorialFinished());
}

}  // namespace
