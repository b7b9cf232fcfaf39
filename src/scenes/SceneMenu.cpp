/*
 * Runs the main menu, whose set-up waits until no other scene is live: the constructor tries it,
 * and Update tries again each frame until it has run. Leaving follows a fixed order in Teardown.
 * The run's state is reset, the base teardown clears emitters and objects through Shutdown, and
 * only then are the scenes for "Play" appended.
 */
#include "scenes/SceneMenu.h"

#include <memory>

#include "core/EngineGlobals.h"
#include "core/GameObjectManager.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "core/Transform.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/Scenery.h"
#include "graphics/Camera.h"
#include "graphics/particles/EmitterManager.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneSound.h"
#include "scenes/SceneSteps.h"
#include "scenes/SceneTutorial.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFadeOutTotal = 2.0f;
constexpr float kPulseSpeed = 0.3f;  // alpha per second, between 0.5 and 1
constexpr float kDimmest = 0.5f;

}  // namespace

void ResetRun() {
  EncounterManager* encounters = EncounterManager::GetInstance();
  encounters->encounters_.clear();
  encounters->LoadEncounters(EncounterManager::kEncountersFile);
  encounters->liveEnemies_.clear();  // the objects themselves go with every object
  ResetDifficulty();
}

SceneMenu::SceneMenu() : IScene("Menu", 1.0f, 2.0f) {
  Load();
  SetUpWhenAlone();
}

void SceneMenu::Load() { LogScenePhase(name_, "Load"); }

void SceneMenu::Initialize() {
  LogScenePhase(name_, "Initialize");
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->startLoop("Music");
    sound->setParam("Music", "GameState", 1);
  });
  // A menu reached from the level finds the camera where the player was; the
  // lights hang at the origin.
  Camera::GetInstance()->position_ = glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
  GameObjectManager* objects = GameObjectManager::GetInstance();
  // release() gives the object up to the manager, so it is fetched again by the same name for
  // placing.
  objects->AddObject(BuildScenery(kMenuLightsHolder).release());
  GameObject* holder = objects->FindObject(kMenuLightsHolder);
  glm::vec4 position(0.0f, 0.0f, 0.0f, 1.0f);
  SetLayerZ(kFrontPictureLayer, position.z);
  holder->SetStartPosition(position);
  EmitterManager::GetInstance()->CreateEmitter("MenuLights", holder);
}

void SceneMenu::SetUpWhenAlone() {
  if (setUpDone_) return;
  const auto& scenes = SceneManager::GetInstance()->scenes_;
  // The list can be empty while the constructor runs, before the menu has been added to it; from
  // Update the menu must find itself as the sole entry.
  const bool alone = scenes.empty() || (scenes.size() == 1 && scenes.front().get() == this);
  if (!alone) return;
  setUpDone_ = true;  // counts as run once started, even if it throws
  Initialize();
}

void SceneMenu::Update(float dt) {
  SetUpWhenAlone();
  // The menu's buttons show while it neither leaves nor sits under the settings page.
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::MainMenu, !exiting_ && !isPaused);
  PulseLighting(dt);
}

// Moves the alpha down and up between 0.5 and 1, about 1.7 s each way. The limits are tested
// before the step, so the value can pass them by up to one step: with dt = 0.1 it falls by 0.03 a
// call from 1 to about 0.49, the next call only turns the direction, and then it climbs.
void SceneMenu::PulseLighting(float dt) {
  const float step = kPulseSpeed * dt;
  if (!lightRising_) {
    if (lightAlpha_ > kDimmest) {
      lightAlpha_ -= step;
    } else {
      lightRising_ = true;
    }
  } else if (lightAlpha_ < 1.0f) {
    lightAlpha_ += step;
  } else {
    lightRising_ = false;
  }
}

void SceneMenu::Draw() {
  // Leaving is tested first, so a choice made during the fade-in shows the fade-out at once.
  if (exiting_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeOutTotal - fadeOutTime_) / kFadeOutTotal);
  } else if (fadingIn_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_);
  }
  DrawFullScreenQuad("ui_MainMenu01", kMenuPictureLayer, 1.0f);
  DrawFullScreenQuad("vfx_MainMenuCharacterLighting", kHighlightLayer, lightAlpha_);
}

void SceneMenu::Shutdown() {
  LogScenePhase(name_, "Shutdown");
  // Emitters go before the objects, because the menu's own emitter hangs on an object that Clear
  // removes.
  RemoveAllEmitters();
  GameObjectManager::GetInstance()->Clear();
}

void SceneMenu::Unload() { LogScenePhase(name_, "Unload"); }

void SceneMenu::Teardown() {
  ResetRun();
  IScene::Teardown();
  // Appended last, since Shutdown clears the objects and emitters and would take along what a new
  // scene had already built.
  if (startGame_) AppendPlayScenes();
}
