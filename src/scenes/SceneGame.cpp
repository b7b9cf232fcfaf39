/*
 * Builds the main level when constructed; after that each update either starts the way out or
 * handles the debug keys, the pause key and the player's limits. The scene manager's
 * levelComplete_ flag steers the end: Update begins the exit on it, Shutdown asks for the ending,
 * and Unload spares the objects. The constructor therefore has to clear it before anything else,
 * and Shutdown has to run before Unload.
 */
#include "scenes/SceneGame.h"

#include <iostream>
#include <memory>

#include "core/DebugKeys.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerBehavior.h"
#include "scenes/DebugColliders.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneEnding.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSound.h"
#include "scenes/SceneSteps.h"
#include "ui/UIManager.h"

bool showDebugColliders = false;

namespace {

constexpr int kMainLevel = 2;

bool Pressed(int key) { return InputSystem::GetInstance()->GetKeyState(key) == KeyState::Pressed; }

// Looks the player up afresh at each call and gives null when there is no such object, so callers
// test the result.
PlayerBehavior* PlayerBehaviour() {
  GameObject* player = GameObjectManager::GetInstance()->FindObject("Player");
  return player ? player->GetBehavior<PlayerBehavior>() : nullptr;
}

}  // namespace

SceneGame::SceneGame() : IScene("Game", 1.0f, 0.5f) {
  // A finished tutorial must not count as the main level already complete.
  SceneManager::GetInstance()->levelComplete_ = false;
  Load();
  Initialize();
}

void SceneGame::Load() { LogScenePhase(name_, "Load"); }

void SceneGame::Initialize() {
  std::cout << "Game Init" << std::endl;
  LoadLevel(kMainLevel);
  LevelProgress::GetInstance()->LinkKodamas();
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->setParam("Music", "GameState", 2);
    sound->startLoop("Forest");
  });
}

void SceneGame::Update(float) {
  UIManager* ui = UIManager::GetInstance();
  ui->SetLayerActive(UILayerIndex::InGame, true);
  if (SceneManager::GetInstance()->levelComplete_) {
    ui->SetLayerActive(UILayerIndex::InGame, false);
    exiting_ = true;
    SceneManager::GetInstance()->ExitScene("Background");
    // Nothing below runs once the level is complete, so the debug keys and the pause key do
    // nothing during the exit.
    return;
  }
  if (DebugCtrlHeld()) DebugKeys();
  if (!SceneManager::GetInstance()->FindScene("Credits")) PauseKey();
  ClampPlayerToBoundaries();
  ui->SetLayerActive(UILayerIndex::Tutorial, false);
}

void SceneGame::DebugKeys() {
  if (Pressed('U')) {
    showDebugColliders = !showDebugColliders;
    SetDebugColliders(showDebugColliders);
  }
  if (Pressed('1')) ToggleMusicMute();
  if (Pressed('2')) EncounterManager::GetInstance()->KillLiveEnemies();
  if (Pressed('3')) {
    if (PlayerBehavior* player = PlayerBehaviour()) player->godMode_ = !player->godMode_;
  }
  // Only raises the flag: Update has already tested it in this frame, so the exit starts with the
  // next update.
  if (Pressed('4')) {
    std::cout << "YOU WIN" << std::endl;
    SceneManager::GetInstance()->levelComplete_ = true;
  }
  if (Pressed('5')) {
    if (PlayerBehavior* player = PlayerBehaviour()) player->nextState_ = PlayerBehavior::kDeath;
  }
}

// One key both opens and closes: while paused it clears isPaused, unless an open page claims the
// key for itself.
void SceneGame::PauseKey() {
  if (!PauseKeyPressed()) return;
  if (isPaused) {
    if (!PageTakesPauseKey()) isPaused = false;  // the overlay closes itself
    return;
  }
  OpenPauseFromKey(*this);
}

void SceneGame::Draw() {
  if (fadingIn_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_);
  } else if (exiting_) {
    // Turns the time left of the 0.5 s fade into an alpha: with 0.25 s left it is 2 * (0.5 - 0.25)
    // = 0.5.
    DrawFullScreenQuad("FadeBG", kFadeLayer, 2.0f * (0.5f - fadeOutTime_));
  }
}

void SceneGame::Shutdown() {
  LogScenePhase(name_, "Shutdown");
  StopLevelLoops();
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::InGame, false);
  if (SceneManager::GetInstance()->levelComplete_) {
    SceneManager::GetInstance()->AppendSuccessor([] { return std::make_unique<SceneEnding>(); });
  }
}

// A completed level with no "Ending" scene to be found is cleared like an unfinished one, as
// nothing would take its objects over.
void SceneGame::Unload() {
  UIManager::GetInstance()->LoadLayers();
  // A completed level leaves its objects to the ending, which shows them as they are.
  if (!SceneManager::GetInstance()->levelComplete_ || !SceneManager::GetInstance()->FindScene("Ending")) {
    GameObjectManager::GetInstance()->Clear();
  }
  LogScenePhase(name_, "Unload");
}
