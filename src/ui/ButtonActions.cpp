#include "ui/ButtonActions.h"

#include <iostream>
#include <memory>

#include "core/EngineGlobals.h"
#include "core/SoundSystem.h"
#include "graphics/Camera.h"
#include "graphics/TextData.h"
#include "scenes/SceneCredits.h"
#include "scenes/SceneManager.h"
#include "scenes/SceneMenu.h"
#include "ui/UIManager.h"

std::map<std::string, std::function<void()>> ButtonActionTable = {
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
};

namespace {

// Flushed, like the game's other progress lines.
void ReportNoAction() { std::cout << std::bad_function_call().what() << '\n' << std::flush; }

// Actions whose scenes the game does not have yet answer like a missing action.
void NotYetAvailable() { ReportNoAction(); }

int TogglePage(int page, int own, int other, bool fromMainMenu) {
  if (page == 0 || page == other) return own;
  if (page == own) return fromMainMenu ? own : 0;
  return page;
}

constexpr int kSettingsPage = 1;
constexpr int kControlsPage = 2;

}  // namespace

void RunButtonAction(const std::string& name) {
  auto it = ButtonActionTable.find(name);
  if (it == ButtonActionTable.end() || !it->second) {
    ReportNoAction();
    return;
  }
  it->second();
}

int PageAfterSettings(int page, bool fromMainMenu) {
  return TogglePage(page, kSettingsPage, kControlsPage, fromMainMenu);
}

int PageAfterControls(int page, bool fromMainMenu) {
  return TogglePage(page, kControlsPage, kSettingsPage, fromMainMenu);
}

namespace ButtonActions {

void Credits() {
  SceneManager* scenes = SceneManager::GetInstance();
  // The credits roll over a scene they can return to; from the win screen that
  // is a fresh main menu, which waits under them until they close.
  if (scenes->FindScene("Win")) MainMenu();
  auto credits = std::make_unique<SceneCredits>();
  SoundSystem::GetInstance()->setParam("Music", "GameState", 5);
  TextData::GetInstance()->BuildCredits();
  Camera::GetInstance()->position_ = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  if (scenes->FindScene("Pause")) {
    scenes->ExitScene("Pause");
    credits->returnToPause_ = true;
  }
  scenes->AppendScene(std::move(credits));
  UIManager::GetInstance()->DeactivateAllLayers();
}

void Play() {
  SoundSystem::GetInstance()->playOneShot("StartGame");
  if (auto* menu = dynamic_cast<SceneMenu*>(SceneManager::GetInstance()->FindScene("Menu"))) {
    menu->startGame_ = true;
    menu->exiting_ = true;
  }
  UIManager::GetInstance()->DeactivateAllLayers();
}

void SettingsMainMenu() { NotYetAvailable(); }

// The tutorial's hand-over to the game joins here once the tutorial scene exists.
void Resume() { isPaused = false; }

void Settings() { NotYetAvailable(); }

void Controls() { NotYetAvailable(); }

void MainMenuPrompt() { NotYetAvailable(); }

void MainMenu() {
  SceneManager* scenes = SceneManager::GetInstance();
  UIManager* ui = UIManager::GetInstance();
  if (!scenes->FindScene("Menu")) {
    if (scenes->FindScene("Tutorial")) {
      ui->SetLayerActive(UILayerIndex::Tutorial, false);
      ui->SetLayerActive(UILayerIndex::InGame, false);
    }
    for (auto& scene : scenes->scenes_) scene->exiting_ = true;
    // Appended after the others are marked, so the new menu is not leaving.
    scenes->AppendScene(std::make_unique<SceneMenu>());
  }
  ui->DeactivateAllLayers();
  isPaused = false;
}

void QuitPrompt() { NotYetAvailable(); }

void QuitYes() { isRunning = false; }

void PromptYes() { NotYetAvailable(); }

void PromptNo() {
  SceneManager* scenes = SceneManager::GetInstance();
  if (scenes->FindScene("Confirm")) scenes->ExitScene("Confirm");
}

}  // namespace ButtonActions
