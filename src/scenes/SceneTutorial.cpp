/*
 * Runs the tutorial as a page counter over a loaded level. Update ends the scene once the counter
 * has passed the last page or the skip key sets done_, and it also handles page turns, the pause
 * keys and the Elder's drift. Draw shows the page, position and alpha that Update left behind.
 * continueToGame_ carries the decision to Teardown, which queues the main level or nothing.
 * AppendPlayScenes chooses between this scene and the level by the finished flag that Teardown
 * sets.
 */
#include "scenes/SceneTutorial.h"

#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/DebugKeys.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/LevelLoader.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "core/SquareCollider.h"
#include "core/TutorialProgress.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerObject.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/text/MessageData.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneBackground.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneGame.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSound.h"
#include "scenes/SceneSteps.h"
#include "ui/UIManager.h"

namespace {

constexpr int kTutorialLevel = 1;
constexpr int kSpaceBar = 32;
constexpr int kLastVoicedPage = 7;  // the press that opens page 8 fades the voice out
constexpr float kElderOffsetX = 300.0f;
constexpr float kElderOffsetY = 80.0f;
constexpr float kShadowScale = 0.2f;
// Has to equal both fade times the constructor hands to IScene, or the fade alphas in Draw would
// not run between 0 and 1.
constexpr float kFadeTotal = 0.5f;

// The line's message name: "TutorialMessage03Line2" for page 3, line 2.
std::string PageLine(int page, int line) {
  return "TutorialMessage0" + std::to_string(page) + "Line" + std::to_string(line);
}

void DrawWorldSprite(const std::string& texture, float x, float y, float scale, LayerType layer, float alpha) {
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0.0f));
  model = glm::scale(model, glm::vec3(scale * static_cast<float>(TextureGetWidth(texture)),
                                      scale * static_cast<float>(TextureGetHeight(texture)), 1.0f));
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawWorldSprite, texture, model, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(1.0f, 1.0f, 1.0f, alpha), nullptr);
}

}  // namespace

SceneTutorial::SceneTutorial() : IScene("Tutorial", 0.5f, 0.5f) {
  Load();
  Initialize();
  SceneManager* scenes = SceneManager::GetInstance();
  scenes->AppendScene(std::make_unique<SceneBackground>());
  scenes->levelComplete_ = false;
}

void SceneTutorial::Load() { LogScenePhase(name_, "Load"); }

void SceneTutorial::Initialize() {
  LogScenePhase(name_, "Initialize");
  LoadLevel(kTutorialLevel);
  LevelProgress::GetInstance()->LinkKodamas();
  // One guarded block: a call that throws skips the calls after it here, but the scene still goes
  // on to its prompt and voice.
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->setParam("Music", "PauseState", 0);
    sound->setParam("Music", "GameState", 2);
    sound->startLoop("Forest");
    sound->setParam("Music", "LevelStates", 0);
  });
  AddContinuePrompt();
  StartSceneSounds([] { SoundSystem::GetInstance()->playOneShot("ElderKodama"); });  // the first page's words
}

void AddContinuePrompt() {
  MessageData prompt("Press {Next} to continue.", glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 0.5f,
                     glm::vec4(850.0f, 55.0f, 0.0f, 1.0f));
  TextData::GetInstance()->AddMessage(kSpacebarPrompt, prompt);
}

void SceneTutorial::Update(float dt) {
  HealPlayer();
  InputSystem* input = InputSystem::GetInstance();
  // While paused the pages stand still and the skip waits: the overlay is being read.
  if (!isPaused && DebugCtrlKeyPressed('2')) done_ = true;
  // Checked before TurnPage below, so the last page closes one update late: a press on page 8
  // makes page_ 9, and the next update sees 9 > 8 and sets done_.
  if (page_ > pageCount_) {
    done_ = true;
    showLayer_ = false;
  } else {
    showLayer_ = true;
  }
  if (done_) exiting_ = true;
  if (!isPaused && input->GetKeyState(kSpaceBar) == KeyState::Pressed) TurnPage();
  if (showLayer_) UIManager::GetInstance()->SetLayerActive(UILayerIndex::Tutorial, true);
  if (!SceneManager::GetInstance()->FindScene("Credits")) PauseKey();
  MoveElder(dt);
}

void SceneTutorial::HealPlayer() {
  GameObject* player = FindPlayerObject();
  Hitpoints* hp = player ? player->Get<Hitpoints>() : nullptr;
  if (hp && hp->maxHP_ - hp->currHP_ > 0) hp->currHP_ = std::max(hp->maxHP_, hp->minHP_);
}

void SceneTutorial::TurnPage() {
  // Not clamped: further presses count past 9, which Draw's range check and the voice check both
  // tolerate.
  ++page_;
  SoundSystem* sound = SoundSystem::GetInstance();
  // Opening pages 2 to 7 cuts the running voice and starts the sound again; page 8 has no voice of
  // its own and lets the old one fade.
  if (page_ > kLastVoicedPage) {
    sound->stopSound("ElderKodama", true);
    return;
  }
  sound->stopSound("ElderKodama", false);
  sound->playOneShot("ElderKodama");
}

void SceneTutorial::PauseKey() {
  // The pad's B opens the pause page too, with its skip; on the page B is its Back.
  const bool padB = !isPaused && InputSystem::GetInstance()->PadBPressedInPlay();
  if (!PauseKeyPressed() && !padB) return;
  if (isPaused) {
    // A true result leaves the press to the page: the game stays paused and continueToGame_ keeps
    // its value.
    if (PageTakesPauseKey()) return;
    isPaused = false;  // the overlay closes itself
    continueToGame_ = true;
    return;
  }
  OpenPauseFromKey(*this);
  // Cleared while the overlay is up, so a teardown from there queues no level unless the flag is
  // set again, as the resuming press above does.
  continueToGame_ = false;
}

void SceneTutorial::MoveElder(float dt) {
  elderClock_ += dt;
  const float s = std::sin(elderClock_);
  elderBob_ += 0.5f * s;
  // Without a player the Elder stays at its last position.
  if (const GameObject* player = FindPlayerObject()) {
    elderPosition_ = player->Position() + glm::vec4(kElderOffsetX, kElderOffsetY + elderBob_, 0.0f, 0.0f);
  }
  elderAlpha_ = 0.6f + 0.15f * s;
}

void SceneTutorial::Draw() {
  if (fadingIn_) {
    // The time left over the total: 0.25 s left gives alpha 0.5. The fade-out below runs the other
    // way, from 0 to 1.
    DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_ / kFadeTotal);
  } else if (exiting_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeTotal - fadeOutTime_) / kFadeTotal);
  }
  if (page_ >= 1 && page_ <= 8) {
    DrawSceneMessage(PageLine(page_, 1), kDialogueLayer);
    DrawSceneMessage(PageLine(page_, 2), kDialogueLayer);
  }
  DrawElder();
  DrawSceneMessage(kSpacebarPrompt, kDialogueLayer);
}

void SceneTutorial::DrawElder() {
  DrawWorldSprite("ElderKodama02", elderPosition_.x, elderPosition_.y, 1.0f, kForegroundLayer, elderAlpha_);
  // The shadow lies on the ground under the Elder, right of the player's feet.
  glm::vec2 ground(kElderOffsetX, 0.0f);
  if (const GameObject* player = FindPlayerObject()) {
    // Uses the player's position without the bob, so the shadow stays on the ground while the
    // Elder floats up and down.
    const glm::vec4 position = player->Position();
    ground += glm::vec2(position.x, position.y);
    if (const SquareCollider* box = player->Get<SquareCollider>()) ground += glm::vec2(box->xOffset_, box->yOffset_);
  }
  DrawWorldSprite("character_shadow", ground.x, ground.y, kShadowScale, kCharacterShadowLayer, 0.75f * elderAlpha_);
}

void SceneTutorial::Shutdown() {
  LogScenePhase(name_, "Shutdown");
  StopLevelLoops();
  RemoveAllEmitters();
}

void SceneTutorial::Unload() {
  LogScenePhase(name_, "Unload");
  GameObjectManager::GetInstance()->Clear();
  UIManager::GetInstance()->LoadLayers();
  VFXManager::GetInstance()->ClearVFX();
}

void SceneTutorial::Teardown() {
  // Runs Shutdown and Unload first, so clearing the objects and effects cannot hit anything the
  // next scene sets up.
  IScene::Teardown();
  // With isRunning false no scene is queued and the tutorial is not marked finished, even after
  // the last page.
  if (!continueToGame_ || !isRunning) return;
  SetTutorialFinished(true);  // paged through or skipped: the next Play goes straight to the level
  SceneManager::GetInstance()->AppendSuccessor([] { return std::make_unique<SceneGame>(); });
}

void AppendPlayScenes() {
  SceneManager* scenes = SceneManager::GetInstance();
  if (!TutorialFinished()) {
    scenes->AppendSuccessor([] { return std::make_unique<SceneTutorial>(); });
    return;
  }
  // What the tutorial would have set up before the level: its music state and the background.
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->setParam("Music", "PauseState", 0);
    sound->setParam("Music", "LevelStates", 0);
  });
  // The background goes in ahead of the level, since the tutorial's constructor has not put one
  // there on this path.
  scenes->AppendSuccessor([] { return std::make_unique<SceneBackground>(); });
  scenes->AppendSuccessor([] { return std::make_unique<SceneGame>(); });
}
