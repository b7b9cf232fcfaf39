/*
 * Connects the action names that buttons carry to functions that steer the live scenes.
 * InstallButtonActions fills the table, and an action that concerns one particular scene looks it
 * up by name when it runs, leaving that part undone if the scene is not there. Work is handed over
 * through flags, pages and exit marks on the scenes, or through the globals isPaused and
 * isRunning. The yes/no prompt carries its own question, so PromptYes can tell which answer it is
 * giving.
 */
#include "scenes/ButtonActions.h"

#include <memory>

#include "core/EngineGlobals.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "graphics/Camera.h"
#include "graphics/text/TextData.h"
#include "scenes/CreditsList.h"
#include "scenes/SceneConfirm.h"
#include "scenes/SceneCredits.h"
#include "scenes/SceneMenu.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneTutorial.h"
#include "ui/ButtonActionTable.h"
#include "ui/RemappableButton.h"
#include "ui/UIManager.h"

namespace {

// With own 1 and other 2, pages 0 and 2 both give 1. Page 1 gives 0, or stays 1 over the main
// menu, and a page such as 3 comes back unchanged.
int TogglePage(int page, int own, int other, bool fromMainMenu) {
  if (page == 0 || page == other) return own;
  if (page == own) return fromMainMenu ? own : 0;
  return page;
}

constexpr int kSettingsPage = ScenePause::kSettingsPage;
constexpr int kControlsPage = ScenePause::kControlsPage;

// The live scene of that name when it is of class T.
template <class T>
T* LiveScene(const char* name) {
  // Null both when no such scene is found and when the one found is of another class, so callers
  // need only one check.
  return dynamic_cast<T*>(SceneManager::GetInstance()->FindScene(name));
}

void OpenPrompt(bool toMainMenu) {
  auto prompt = std::make_unique<SceneConfirm>();
  // Set before the scene is handed over, because the move leaves prompt empty.
  prompt->toMainMenu_ = toMainMenu;
  SceneManager::GetInstance()->AppendScene(std::move(prompt));
}

}  // namespace

int PageAfterSettings(int page, bool fromMainMenu) {
  return TogglePage(page, kSettingsPage, kControlsPage, fromMainMenu);
}

int PageAfterControls(int page, bool fromMainMenu) {
  return TogglePage(page, kControlsPage, kSettingsPage, fromMainMenu);
}

void InstallButtonActions() {
  ButtonActionTable = {
      {"Credits", ButtonActions::Credits},
      {"Play", ButtonActions::Play},
      {"SettingsMainMenu", ButtonActions::SettingsMainMenu},
      {"Resume", ButtonActions::Resume},
      {"Settings", ButtonActions::Settings},
      {"Controls", ButtonActions::Controls},
      {"MainMenuPrompt", ButtonActions::MainMenuPrompt},
      {"MainMenu", ButtonActions::MainMenu},
      {"QuitPrompt", ButtonActions::QuitPrompt},
      {"QuitYes", ButtonActions::QuitYes},
      {"PromptYes", ButtonActions::PromptYes},
      {"PromptNo", ButtonActions::PromptNo},
      {"Back", ButtonActions::Back},
      {"SkipTutorial", ButtonActions::SkipTutorial},
      {"DefaultKeys", ButtonActions::DefaultKeys},
  };
}

namespace ButtonActions {

void Credits() {
  SceneManager* scenes = SceneManager::GetInstance();
  // The credits roll over a scene they can return to; from the win screen that
  // is a fresh main menu, which waits under them until they close.
  if (scenes->FindScene("Win")) MainMenu();
  auto credits = std::make_unique<SceneCredits>();
  TextData::GetInstance()->BuildCredits(BuiltInCredits());
  Camera::GetInstance()->position_ = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  // The credits take the pause overlay's place, and the flag makes their Teardown open it again.
  // It has to be set before the move below.
  if (scenes->FindScene("Pause")) {
    scenes->ExitScene("Pause");
    credits->returnToPause_ = true;
  }
  scenes->AppendScene(std::move(credits));
  UIManager::GetInstance()->DeactivateAllLayers();
  // Last: a sound the banks lack must not keep the credits from opening.
  SoundSystem::GetInstance()->setParam("Music", "GameState", 5);
}

void Play() {
  // Without a live menu only the layers go off and the sound plays.
  if (SceneMenu* menu = LiveScene<SceneMenu>("Menu")) {
    menu->startGame_ = true;
    menu->exiting_ = true;
  }
  UIManager::GetInstance()->DeactivateAllLayers();
  // Last: a sound the banks lack must not leave a menu that never starts the game.
  SoundSystem::GetInstance()->playOneShot("StartGame");
}

void SettingsMainMenu() {
  auto pause = std::make_unique<ScenePause>();
  pause->page_ = ScenePause::kSettingsPage;
  // Makes a second press of the open page's button keep that page, where the in-game overlay would
  // close it to 0.
  pause->fromMainMenu_ = true;
  SceneManager::GetInstance()->AppendScene(std::move(pause));
  UIManager::GetInstance()->DeactivateAllLayers();
  isPaused = true;
}

void Resume() {
  isPaused = false;
  if (SceneTutorial* tutorial = LiveScene<SceneTutorial>("Tutorial")) tutorial->continueToGame_ = true;
}

void Settings() {
  if (ScenePause* pause = LiveScene<ScenePause>("Pause")) pause->page_ = PageAfterSettings(pause->page_, pause->fromMainMenu_);
}

void Controls() {
  if (ScenePause* pause = LiveScene<ScenePause>("Pause")) pause->page_ = PageAfterControls(pause->page_, pause->fromMainMenu_);
}

void MainMenuPrompt() { OpenPrompt(true); }

void MainMenu() {
  SceneManager* scenes = SceneManager::GetInstance();
  UIManager* ui = UIManager::GetInstance();
  // When a menu is found, nothing is marked or appended, so a repeated call does not stack a
  // second menu. The layers and the pause flag are reset either way.
  if (!scenes->FindScene("Menu")) {
    if (SceneTutorial* tutorial = LiveScene<SceneTutorial>("Tutorial")) {
      ui->SetLayerActive(UILayerIndex::Tutorial, false);
      ui->SetLayerActive(UILayerIndex::InGame, false);
      tutorial->continueToGame_ = false;
    }
    for (auto& scene : scenes->scenes_) scene->exiting_ = true;
    // Appended after the others are marked, so the new menu is not leaving.
    scenes->AppendBuilt([] { return std::make_unique<SceneMenu>(); });
  }
  ui->DeactivateAllLayers();
  isPaused = false;
}

void QuitPrompt() { OpenPrompt(false); }

void QuitYes() { isRunning = false; }

void PromptYes() {
  const SceneConfirm* prompt = LiveScene<SceneConfirm>("Confirm");
  if (!prompt) return;
  if (prompt->toMainMenu_) {
    // With no menu live, MainMenu marks every scene in the list as exiting, the prompt among them,
    // so it is not closed separately here.
    MainMenu();
  } else {
    isRunning = false;
  }
}

void PromptNo() {
  SceneManager* scenes = SceneManager::GetInstance();
  if (scenes->FindScene("Confirm")) scenes->ExitScene("Confirm");
}

void Back() {
  if (ScenePause* pause = LiveScene<ScenePause>("Pause")) {
    pause->StepBack();
  } else {
    Resume();
  }
}

void SkipTutorial() {
  SceneTutorial* tutorial = LiveScene<SceneTutorial>("Tutorial");
  if (!tutorial) return;
  tutorial->done_ = true;  // it leaves at its next update, into the level
  // Resume finds the same tutorial, so continueToGame_ is raised along with done_ and the pause is
  // lifted.
  Resume();
}

void DefaultKeys() { ApplyKeyBindings(kDefaultKeyBindings); }

}  // namespace ButtonActions
