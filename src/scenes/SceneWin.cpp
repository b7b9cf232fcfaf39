/*
 * Shows the win picture with the clouds handed to the constructor and two text labels. Update sets
 * labelsShown_ and the "Win" layer together from exiting_, so words and buttons come and go as
 * one, and moves the clouds; Draw then queues backdrop, clouds and labels. The camera's zoom is
 * restored from the first update on, while Shutdown and Teardown hand back the camera and the
 * completion flag.
 */
#include "scenes/SceneWin.h"

#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneSound.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFadeOutTime = 0.5f;
constexpr float kCloudFall = 5000.0f;  // world units per second, as in the ending
constexpr float kLabelScale = 0.8f;
const glm::vec4 kWhite(1.0f);

MessageData Label(const char* contents) { return MessageData(contents, kWhite, 1.0f, glm::vec4(0.0f)); }

// A label's pen start in the 1280 x 720 text frame, at the lower left.
void DrawLabel(const MessageData& label, float x, float y) {
  // Scaling is applied first, so x and y are not shrunk by kLabelScale.
  glm::mat4 model =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(x, y, 0.0f)), glm::vec3(kLabelScale, kLabelScale, 1.0f));
  SetLayerZ(kMessageLayer, model[3][2]);
  // The queue gets the label's address; the labels are scene members, so it stays valid after Draw
  // returns.
  PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &label);
}

}  // namespace

SceneWin::SceneWin(std::vector<glm::vec4> clouds, float cloudScale)
    : IScene("Win", 0.0f, kFadeOutTime),
      clouds_(std::move(clouds)),
      cloudScale_(cloudScale),
      mainMenuLabel_(Label("Main Menu")),
      quitLabel_(Label("Quit Game")) {
  Load();
  Initialize();
}

void SceneWin::Load() { LogScenePhase(name_, "Load"); }

void SceneWin::Initialize() {
  LogScenePhase(name_, "Initialize");
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->setParam("Music", "GameState", 4);
    sound->setParam("Music", "GoodEvil", 0);
  });
}

void SceneWin::Update(float dt) {
  UIManager* ui = UIManager::GetInstance();
  if (!exiting_) {
    Camera* camera = Camera::GetInstance();
    camera->autoScale_ = true;
    camera->UpdateScale();  // undoes the ending's zoom-out at once
    labelsShown_ = true;
    ui->SetLayerActive(UILayerIndex::Win, true);
  } else {
    labelsShown_ = false;
    ui->SetLayerActive(UILayerIndex::Win, false);
  }
  // Also runs while exiting: a step of 0.01 s lowers each cloud by 50 units.
  for (glm::vec4& cloud : clouds_) cloud.y -= kCloudFall * dt;
}

void SceneWin::Draw() {
  // Doubling turns the half second into 0 to 1: with 0.25 s left the alpha is 0.5.
  if (exiting_) DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeOutTime - fadeOutTime_) * 2.0f);
  DrawFullScreenQuad("WinScreen", kBackPictureLayer, 1.0f);
  DrawClouds(clouds_, cloudScale_);
  if (!labelsShown_) return;
  DrawLabel(mainMenuLabel_, 45.0f, 145.0f);
  DrawLabel(quitLabel_, 50.0f, 45.0f);
}

void SceneWin::Shutdown() {
  Camera* camera = Camera::GetInstance();
  camera->followPlayer_ = true;
  camera->autoScale_ = true;
}

void SceneWin::Unload() { LogScenePhase(name_, "Unload"); }

void SceneWin::Teardown() {
  IScene::Teardown();
  SceneManager::GetInstance()->levelComplete_ = false;
}
