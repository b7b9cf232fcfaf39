/*
 * Shows the loading screen while polling the texture manager, and finishes the load itself once
 * the loader reports that it is done. Update does the finishing and works out how far the spirits
 * walk; Draw spends that step, so the row's position changes while drawing. The spirits' names and
 * animation ids sit in two parallel lists filled by Initialize, and one index serves both.
 * Positions are in device units, -1 to 1 across the screen.
 */
#include "scenes/SceneLoading.h"

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "core/SceneManager.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/TextureManager.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneMenu.h"

namespace {

constexpr float kRowSpeed = 0.4207277f;  // the screen's width in 4.75 s
constexpr float kSpiritGap = 0.15f;
constexpr float kSpiritHalfSize = 150.0f;
constexpr float kBarY = -0.99f;
constexpr float kBarHalfHeight = 10.0f;
constexpr float kVeilAlpha = 0.1f;
constexpr float kFadeOutTotal = 2.0f;
constexpr const char* kSpirits[] = {"Kodama1FollowSE", "Kodama2FollowSE", "Kodama3FollowSE",
                                    "Kodama4FollowSE", "Kodama5FollowSE"};

}  // namespace

// Each hop is the parabola 0.25 - u * u with u between -0.5 and 0.5, so it meets the ground line
// at both ends without a jump. At x = -0.5, u is 0 and y is -0.5; at x = -0.375, u is 0.5 and y is
// back at -0.75.
float SpiritRowHeight(float x) {
  float y = -0.75f;
  if (x >= -0.625f && x <= -0.375f) {
    const float u = 4.0f * x + 2.0f;
    y = 0.25f - u * u - 0.75f;
  }
  if (x >= 0.375f && x <= 0.625f) {
    const float u = 2.0f - 4.0f * x;
    y += 0.25f - u * u;
  }
  return y;
}

// The position is scaled up to world units and the last scale undoes that, so x and y come out
// unchanged while the half sizes shrink: 150 in a view 1200 wide becomes 0.25. That last scale has
// a z factor of 1, which keeps the layer's depth intact.
glm::mat4 ScreenSpriteAt(float x, float y, float halfWidth, float halfHeight, LayerType layer) {
  const Camera* camera = Camera::GetInstance();
  const float vw = camera->viewWidth_;
  const float vh = vw * camera->aspect_;
  glm::mat4 model = glm::translate(glm::mat4(1.0f), glm::vec3(x * vw / 2.0f, y * vh / 2.0f, 0.0f));
  model = glm::scale(model, glm::vec3(halfWidth, halfHeight, 1.0f));
  SetLayerZ(layer, model[3][2]);
  return glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / vw, 2.0f / vh, 1.0f)) * model;
}

SceneLoading::SceneLoading() : IScene("Loading", 1.0f, 2.0f) {
  Load();
  Initialize();
}

void SceneLoading::Load() { LogScenePhase(name_, "Load"); }

void SceneLoading::Initialize() {
  LogScenePhase(name_, "Initialize");
  for (const char* name : kSpirits) kodamaNames_.emplace_back(name);
  AnimationManager* animations = AnimationManager::GetInstance();
  for (const std::string& name : kodamaNames_) kodamaAnimIds_.push_back(animations->Play(name, 0));
}

void SceneLoading::Update(float dt) {
  TextureManager* textures = TextureManager::GetInstance();
  if (textures->finished_ == 1 && !exiting_) {
    textures->FinishLoading();  // may report failed images; the next update retries
    AnimationManager::GetInstance()->Initialize();
    // Set only after both calls have succeeded; from then on it keeps the finishing from running a
    // second time.
    exiting_ = true;
  }
  rowStep_ = dt * kRowSpeed;
}

void SceneLoading::Draw() {
  if (fadingIn_) {
    DrawFullScreenQuad("FadeBlack", kFadeLayer, fadeInTime_);
  } else if (exiting_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeOutTotal - fadeOutTime_) / kFadeOutTotal);
  }
  DrawSpiritRow();
  DrawProgressBar();
  DrawFullScreenQuad("FadeBlack", kFadeLayer, kVeilAlpha);
  DrawFullScreenQuad("loadingscreen", kBackPictureLayer, 1.0f);
}

void SceneLoading::DrawSpiritRow() {
  AnimationManager* animations = AnimationManager::GetInstance();
  const float start = rowX_;
  for (size_t i = 0; i < kodamaNames_.size(); ++i) {
    const float x = rowX_;
    const glm::mat4 model = ScreenSpriteAt(x, SpiritRowHeight(x), kSpiritHalfSize, kSpiritHalfSize,
                                           kPageContentLayer);
    glm::vec2 uvScale(1.0f), uvTransl(0.0f);
    const int frame = static_cast<int>(animations->GetFrame(kodamaNames_[i], kodamaAnimIds_[i]));
    GetFrameUV(uvScale, uvTransl, frame, kodamaNames_[i]);
    PushDrawCall(kDrawScreenSprite, kodamaNames_[i], model, uvScale, uvTransl, glm::vec4(1.0f));
    // rowX_ serves as the cursor inside the loop, each spirit 0.15 behind the one before; start
    // brings it back afterwards.
    rowX_ -= kSpiritGap;
  }
  // With five spirits the row restarts beyond 5 * 0.15 + 1 = 1.75, when the last one stands at
  // about 1.15.
  rowX_ = start + rowStep_;
  // Start again from the left once the last spirit is past the right edge.
  if (rowX_ > static_cast<float>(kodamaNames_.size()) * kSpiritGap + 1.0f) rowX_ = -1.0f;
}

void SceneLoading::DrawProgressBar() const {
  const TextureManager* textures = TextureManager::GetInstance();
  // Without a total the fraction below would divide by zero.
  if (textures->total_ <= 0) return;
  const float f = static_cast<float>(textures->loaded_) / static_cast<float>(textures->total_);
  const float halfWidth = f * Camera::GetInstance()->viewWidth_ / 2.0f;
  // The centre moves with the width so that the left end stays at -1: f = 0.25 gives centre -0.75
  // and half width 0.25 in device units, a bar from -1 to -0.5.
  const glm::mat4 model = ScreenSpriteAt(f - 1.0f, kBarY, halfWidth, kBarHalfHeight, kPageContentLayer);
  PushDrawCall(kDrawScreenSprite, "ui_CooldownBar", model, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(1.0f));
}

void SceneLoading::Shutdown() { LogScenePhase(name_, "Shutdown"); }

void SceneLoading::Unload() { LogScenePhase(name_, "Unload"); }

void SceneLoading::Teardown() {
  SceneManager::GetInstance()->AppendSuccessor([] { return std::make_unique<SceneMenu>(); });
  IScene::Teardown();
}
