#include "scenes/SceneMenu.h"

#include "core/EngineGlobals.h"
#include <memory>

#include "scenes/SceneDraw.h"
#include "scenes/SceneGame.h"
#include "scenes/SceneManager.h"
#include "ui/UIManager.h"

namespace {

constexpr LayerType kPictureLayer = 5;
constexpr float kFadeOutTotal = 2.0f;

}  // namespace

SceneMenu::SceneMenu() : IScene("Menu", 1.0f, 2.0f) {
  Load();
  SetUpWhenAlone();
}

void SceneMenu::Load() { LogScenePhase(name_, "Load"); }

void SceneMenu::Initialize() { LogScenePhase(name_, "Initialize"); }

void SceneMenu::SetUpWhenAlone() {
  if (setUpDone_) return;
  const auto& scenes = SceneManager::GetInstance()->scenes_;
  const bool alone = scenes.empty() || (scenes.size() == 1 && scenes.front().get() == this);
  if (!alone) return;
  setUpDone_ = true;  // counts as run once started, even if it throws
  Initialize();
}

void SceneMenu::Update(float) {
  SetUpWhenAlone();
  // The menu's buttons show while it neither leaves nor sits under the settings page.
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::MainMenu, !exiting_ && !isPaused);
}

void SceneMenu::Draw() {
  if (exiting_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeOutTotal - fadeOutTime_) / kFadeOutTotal);
  } else if (fadingIn_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_);
  }
  DrawFullScreenQuad("ui_MainMenu01", kPictureLayer, 1.0f);
}

void SceneMenu::Shutdown() { LogScenePhase(name_, "Shutdown"); }

void SceneMenu::Unload() { LogScenePhase(name_, "Unload"); }

void SceneMenu::Teardown() {
  IScene::Teardown();
  // The tutorial comes first once it exists; until then "Play" opens the main level.
  if (startGame_) SceneManager::GetInstance()->AppendSuccessor([] { return std::make_unique<SceneGame>(); });
}
