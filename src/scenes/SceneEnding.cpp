/*
 * Plays the ending on the level's own objects: it heals the scenery, arranges the characters, then
 * goes through a wait, two pages of text, a farewell and a zoom out that leads to the win screen.
 * Setup is put off while the "Game" scene is live, and Update calls Initialize again until it gets
 * through and sets initialised_. Update also drives the stages, which share timer_, while Draw
 * chooses the text and clouds by stage_. The cloud positions and the zoom reached at the end go on
 * to the win screen.
 */
#include "scenes/SceneEnding.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "core/Transform.h"
#include "gameplay/Behavior.h"
#include "gameplay/LevelProgress.h"
#include "gameplay/PlayerObject.h"
#include "gameplay/Scenery.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneSound.h"
#include "scenes/SceneTutorial.h"
#include "scenes/SceneWin.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFadeInTime = 1.5f;
constexpr float kFarewellTime = 1.5f;
constexpr float kZoomTime = 2.0f;
// At 60 updates per second, kZoomTime covers about 120 updates, and 1.005 to the power of 120
// widens the view about 1.82 times.
constexpr float kZoomStep = 1.005f;    // per update, not per second
constexpr float kCloudFall = 5000.0f;  // world units per second
constexpr int kSpaceBar = 32;


const glm::vec4 kGuardianSpot(-300.0f, -150.0f, 0.0f, 1.0f);
const glm::vec4 kCameraSpot(0.0f, 50.0f, 0.0f, 1.0f);
// Falling at kCloudFall for the 2 seconds of the zoom takes the cloud down 10000 units, from y
// 8000 to about -2000.
const glm::vec4 kFirstCloud(-600.0f, 8000.0f, 0.0f, 1.0f);
// Spot i belongs to spirit i in LevelProgress's list, and spirits beyond the last spot are left
// where they are.
const glm::vec4 kTableau[] = {{-600.0f, 0.0f, 0.0f, 1.0f},
                              {300.0f, 0.0f, 0.0f, 1.0f},
                              {600.0f, -50.0f, 0.0f, 1.0f},
                              {-800.0f, -50.0f, 0.0f, 1.0f},
                              {-875.0f, -150.0f, 0.0f, 1.0f}};

struct Line {
  const char* name;
  const char* contents;
  float y;
};
constexpr Line kLines[] = {{"EndingLine01", "You saved the forest!", 135.0f},
                           {"EndingLine02", "Thank you, guardian.", 90.0f},
                           {"EndingLine03", "Now, I can finally rest.", 110.0f}};

bool GameIsLive() { return SceneManager::GetInstance()->FindScene("Game") != nullptr; }

// Not while paused: there the space bar presses the pause page's focused button.
bool SpacePressed() { return !isPaused && InputSystem::GetInstance()->GetKeyState(kSpaceBar) == KeyState::Pressed; }

// The texture of a burning piece of scenery once the fire is out ("" keeps it).
std::string HealedTexture(const std::string& name, bool& dropEmbers) {
  dropEmbers = false;
  // Cuts the five letters of "ember": "emberTree01" leaves "Tree01" and becomes "normTree01",
  // while "embermossRock01" becomes plain "mossRock01".
  const std::string rest = name.size() > 5 ? name.substr(5) : "";
  if (name.find("embermossRock") != std::string::npos) return rest;
  if (name.find("emberTree") != std::string::npos) {
    dropEmbers = true;
    return "norm" + rest;
  }
  if (name.find("emberRock") != std::string::npos) return "norm" + rest;
  return "";
}

// A world sprite of a texture at its own pixel size (times scale), on a layer.
void PushSprite(int type, const std::string& texture, glm::mat4 model, LayerType layer, float alpha) {
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(type, texture, model, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f, 1.0f, 1.0f, alpha));
}

glm::mat4 AtOwnSize(const std::string& texture, glm::vec3 at, float scale) {
  const glm::vec3 size(scale * static_cast<float>(TextureGetWidth(texture)),
                       scale * static_cast<float>(TextureGetHeight(texture)), 1.0f);
  // Translation is the outer transform, so the size scales the sprite about its own origin and
  // does not shift the point it stands at.
  return glm::scale(glm::translate(glm::mat4(1.0f), at), size);
}

}  // namespace

SceneEnding::SceneEnding() : IScene("Ending", kFadeInTime, 0.0f) {
  Load();
  Initialize();
}

void SceneEnding::Load() { LogScenePhase(name_, "Load"); }

void SceneEnding::Initialize() {
  // Leaves initialised_ false, which is what makes Update try again.
  if (GameIsLive()) return;
  LogScenePhase(name_, "Initialize");
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->setParam("Music", "GameState", 0);
    sound->startLoop("Forest");
  });
  GameObjectManager* objects = GameObjectManager::GetInstance();
  for (GameObject* object : objects->objects_) {
    const bool enemy = object->type_ == ObjectType::NPCObject && !object->name_.empty() &&
                       (object->name_[0] == 'B' || object->name_[0] == 'F');
    // Only the flag is cleared, nothing is removed, so the list stays valid while the loop walks
    // it.
    if (enemy) object->alive_ = false;
  }
  HealForest();
  LightSpiritHouses();
  GameObject* player = PlaceGuardian();
  Camera* camera = Camera::GetInstance();
  camera->followPlayer_ = false;
  camera->autoScale_ = false;
  camera->position_ = kCameraSpot;
  // HoldTableau reads kodamas_, so the spirits are linked before it runs.
  LevelProgress::GetInstance()->LinkKodamas();
  // Only this call drops emitters. Update passes false, or every frame would ask for another one
  // to be removed from each spirit.
  HoldTableau(true);
  if (player) AddLights(*player);
  AddLines();
  clouds_.push_back(kFirstCloud);
  initialised_ = true;
}

void SceneEnding::HealForest() {
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ != ObjectType::IObject || object->name_.empty() || object->name_[0] != 'e') continue;
    bool dropEmbers = false;
    const std::string texture = HealedTexture(object->name_, dropEmbers);
    // An empty name means the object is not one of the burning kinds, and it keeps both its
    // picture and its emitters.
    if (texture.empty()) continue;
    if (auto* graphics = object->Get<GraphicsModule>()) graphics->textureName_ = texture;
    if (dropEmbers) RemoveFirstEmitter(object);
  }
}

void SceneEnding::LightSpiritHouses() {
  GameObject* tree = GameObjectManager::GetInstance()->FindObject("KodamaTree");
  // Without the tree there is no position for the effects and no object for the emitters, so the
  // houses stay unlit.
  if (!tree) return;
  const glm::vec4 at = tree->Position();
  for (int i = 1; i <= 5; ++i) {
    VFXManager::GetInstance()->CreateVFX("vfx_KodamaHouse0" + std::to_string(i), at, 2.0f, nullptr, true);
  }
  for (int i = 1; i <= 5; ++i) {
    EmitterManager::GetInstance()->CreateEmitter("KodamaHouseLit0" + std::to_string(i), tree);
  }
}

// Gives the first player object found, or null if there is none, in which case Initialize adds no
// lights.
GameObject* SceneEnding::PlaceGuardian() {
  for (GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ != ObjectType::PlayerObject) continue;
    object->SetStartPosition(kGuardianSpot);
    if (auto* player = dynamic_cast<PlayerObject*>(object)) player->inputEnabled_ = false;
    // Idle entered afresh at its next update.
    if (auto* behavior = object->Get<Behavior>()) {
      behavior->state_ = -1;
      behavior->nextState_ = 0;
    }
    if (auto* graphics = object->Get<GraphicsModule>()) graphics->SetDirection("E");
    return object;
  }
  return nullptr;
}

void SceneEnding::HoldTableau(bool dropEmitters) {
  const std::vector<GameObject*>& spirits = LevelProgress::GetInstance()->kodamas_;
  const size_t count = std::min<size_t>(spirits.size(), std::size(kTableau));
  for (size_t i = 0; i < count; ++i) {
    GameObject* spirit = spirits[i];
    // Written again at each update, so the spirits return to their spots and to full alpha
    // whatever changed them in between.
    if (auto* transform = spirit->Get<Transform>()) transform->position_ = kTableau[i];
    // A rescued spirit had faded out.
    if (auto* graphics = spirit->Get<GraphicsModule>()) graphics->color_.a = 1.0f;
    if (dropEmitters) RemoveFirstEmitter(spirit);
  }
}

void SceneEnding::AddLights(const GameObject& player) {
  auto lights = BuildScenery("InvisibleCollider");
  glm::vec4 at = player.Position();
  SetLayerZ(kForegroundLayer, at.z);
  // A larger z is farther away, so the lights lie just behind the foreground layer, on which the
  // elder is drawn.
  at.z += 0.01f;
  lights->SetStartPosition(at);
  // The emitter is attached while the unique_ptr still owns the object; release then hands the
  // object to the manager.
  EmitterManager::GetInstance()->CreateEmitter("MenuLights", lights.get());
  GameObjectManager::GetInstance()->AddObject(lights.release());
}

void SceneEnding::AddLines() {
  TextData* text = TextData::GetInstance();
  for (const Line& line : kLines) {
    MessageData message(line.contents, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f), 1.0f, glm::vec4(650.0f, line.y, 0.0f, 0.0f));
    text->AddMessage(line.name, message);  // a line an earlier ending added stays
  }
  AddContinuePrompt();  // the tutorial's, when the player skipped it
}

void SceneEnding::Update(float dt) {
  // Set afresh on each update while the level lives, so the first frame drawn after it starts from
  // a full 1.5 seconds of fade.
  if (GameIsLive()) fadeInTime_ = kFadeInTime;  // the fade-in waits for the level to go
  if (!initialised_) Initialize();
  HoldTableau(false);
  clock_ += dt;
  const float s = std::sin(clock_);
  elderPosition_.y += 0.5f * s;  // half a sample per update: the bob grows with the frame rate
  // Until stage 3 the alpha swings between 0.6 and 0.9. It then falls by 1 per second and stops at
  // 0, so even from 0.9 the elder is gone well within the 1.5 seconds of the farewell.
  elderAlpha_ = stage_ >= 3 ? std::max(elderAlpha_ - dt, 0.0f) : 0.75f + 0.15f * s;
  RunStage(dt);
}

void SceneEnding::RunStage(float dt) {
  SoundSystem* sound = SoundSystem::GetInstance();
  UIManager* ui = UIManager::GetInstance();
  switch (stage_) {
    case 0:
      timer_ -= dt;
      // The switch has already chosen its case, so stage 1 first runs at the next update.
      if (timer_ < 0.0f) stage_ = 1;
      break;
    case 1:
      // stageStart_ marks the first update of a text stage, so the layer and the voice are started
      // once and not on every frame. Leaving the stage raises it again for the next.
      if (stageStart_) {
        stageStart_ = false;  // cleared first: a failing voice is not retried
        ui->SetLayerActive(UILayerIndex::Tutorial, true);
        sound->playOneShot("ElderKodama");
      }
      if (SpacePressed()) {
        // Stage 2 does not look at the keys until the next update, so a single press does not skip
        // its page.
        stage_ = 2;
        stageStart_ = true;
      }
      break;
    case 2:
      if (stageStart_) {
        stageStart_ = false;
        // The first page's voice may still be sounding, and it is stopped so that the two do not
        // overlap.
        sound->stopSound("ElderKodama", false);
        sound->playOneShot("ElderKodama");
      }
      if (SpacePressed()) {
        stage_ = 3;
        // The countdowns share timer_, so it has to be loaded on the way into a timed stage; stage
        // 3 does the same for the zoom.
        timer_ = kFarewellTime;
        stageStart_ = true;
        ui->SetLayerActive(UILayerIndex::Tutorial, false);
        sound->stopSound("ElderKodama", false);
      }
      break;
    case 3:
      timer_ -= dt;
      if (timer_ < 0.0f) {
        stage_ = 4;
        timer_ = kZoomTime;
      }
      break;
    default:
      ZoomOut(dt);
      break;
  }
}

void SceneEnding::ZoomOut(float dt) {
  if (timer_ > 0.0f) {
    timer_ -= dt;
    // zoom_ grows by the same factor as the view width, so clouds drawn at scale zoom_ keep their
    // size on the screen while the world shrinks.
    zoom_ *= kZoomStep;
    Camera::GetInstance()->viewWidth_ *= kZoomStep;
    for (glm::vec4& cloud : clouds_) cloud.y -= kCloudFall * dt;
    if (!zoomSoundPlayed_) {
      // Set before the call, so a sound that fails is not tried again at each update.
      zoomSoundPlayed_ = true;
      SoundSystem::GetInstance()->playOneShot("WinningZoomOut");
    }
    return;
  }
  // With no fade-out the ending goes at the end of this pass; the win screen,
  // appended during it, is updated in the same pass.
  exiting_ = true;
  // The builder reads clouds_ and zoom_ through this, so it has to run while the ending still
  // exists.
  SceneManager::GetInstance()->AppendBuilt([this] { return std::make_unique<SceneWin>(clouds_, zoom_); });
}

void SceneEnding::Draw() {
  if (GameIsLive()) return;
  // With 0.75 of the 1.5 seconds left, the cover is drawn at alpha 0.5.
  if (fadingIn_) DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_ / kFadeInTime);
  DrawElder();
  DrawStageText();
  if (stage_ == 4) DrawClouds(clouds_, zoom_);
}

void SceneEnding::DrawElder() {
  PushSprite(kDrawWorldSprite, "ElderKodama02", AtOwnSize("ElderKodama02", glm::vec3(elderPosition_, 0.0f), 1.0f),
             kForegroundLayer, elderAlpha_);
  // The shadow's place does not depend on elderPosition_, so it stays on the ground while the
  // elder bobs. It fades with the elder at three quarters of its alpha, for example 0.675 at 0.9.
  const float h = static_cast<float>(TextureGetHeight("character_shadow"));
  PushSprite(kDrawWorldSprite, "character_shadow",
             AtOwnSize("character_shadow", glm::vec3(100.0f, -h / 12.0f - 325.0f, 0.0f), 0.2f), kCharacterShadowLayer,
             0.75f * elderAlpha_);
}

void SceneEnding::DrawStageText() {
  if (stage_ != 1 && stage_ != 2) return;
  TextData* text = TextData::GetInstance();
  // These lines keep the depth of their own transform and are drawn as written. The prompt below
  // goes through DrawSceneMessage for its layer depth and control names.
  auto atOwnDepth = [text](const char* name) {
    PushDrawCall(kDrawText, "", text->GetMessageTransform(name), glm::vec2(0.0f), glm::vec2(0.0f),
                 glm::vec4(0.0f), &text->GetMessageData(name));
  };
  if (stage_ == 1) {
    atOwnDepth("EndingLine01");
    atOwnDepth("EndingLine02");
  } else {
    atOwnDepth("EndingLine03");
  }
  DrawSceneMessage(kSpacebarPrompt, kDialogueLayer);
}

void SceneEnding::Shutdown() {
  SoundSystem::GetInstance()->stopLoop("Forest");
  // Taking the front each time avoids iterating over a list that shrinks meanwhile. The loop ends
  // only because RemoveEmitter takes the emitter out of that list.
  EmitterManager* emitters = EmitterManager::GetInstance();
  while (!emitters->emitters_.empty()) emitters->RemoveEmitter(emitters->emitters_.front());
}

void SceneEnding::Unload() {
  // The ending took over the level's objects, so clearing them falls to this scene.
  GameObjectManager::GetInstance()->Clear();
  UIManager::GetInstance()->LoadLayers();
  VFXManager::GetInstance()->ClearVFX();
}
