#include "scenes/SceneCredits.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/text/TextData.h"
#include "graphics/textures/TextureManager.h"
#include "scenes/MenuBack.h"
#include "scenes/SceneDraw.h"
#include "scenes/ScenePause.h"
#include "ui/UIManager.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr float kImageFadeTime = 1.0f;
constexpr float kOpenTime = 1.5f;
constexpr float kRollerTravel = 1200.0f;  // world units above and below the centre
constexpr float kLastLineTop = 1000.0f;   // text-frame y past which the roll is over
constexpr float kFastForward = 5.0f;
constexpr float kImageWidth = 1.3f;
constexpr float kSheetHeight = 1.55f;
constexpr float kPi = 3.1415927f;
constexpr int kLeftMouse = 1;
constexpr int kRightMouse = 2;


// The scenes the credits can be opened over, with the fade-in each gets back.
struct Below {
  const char* name;
  float fadeIn;
};
constexpr Below kBelow[] = {{"Game", 1.0f}, {"Tutorial", 0.5f}, {"Menu", 1.0f}};

KeyState Key(int code) { return InputSystem::GetInstance()->GetKeyState(code); }

void PushWorldSprite(const std::string& texture, glm::mat4 model, LayerType layer, glm::vec2 uvScale,
                     float alpha) {
  SetLayerZ(layer, model[3][2]);
  PushDrawCall(kDrawWorldSprite, texture, model, uvScale, glm::vec2(0.0f),
               glm::vec4(1.0f, 1.0f, 1.0f, alpha));
}

}  // namespace

SceneCredits::SceneCredits() : IScene("Credits", kFadeTime, kFadeTime) {}

bool SceneCredits::SceneBelowIsLive() {
  SceneManager* scenes = SceneManager::GetInstance();
  for (const Below& below : kBelow) {
    const IScene* scene = scenes->FindScene(below.name);
    if (scene && !scene->exiting_) return true;
  }
  return false;
}

void SceneCredits::Update(float dt) {
  UIManager::GetInstance()->DeactivateAllLayers();
  if (!SceneBelowIsLive()) {
    // Nothing to return to (opened over the ending or the win screen, say):
    // rather than hang there unseen, close at once.
    exiting_ = true;
    fadeOutTime_ = 0.0f;
    return;
  }
  if (Key(kLeftMouse) == KeyState::Pressed || TakesBack(*this)) exiting_ = true;
  // The manager deletes the credits in this same pass once their fade-out is spent.
  if (exiting_ && fadeOutTime_ < 0.0f) StartFadeInBelow();
  if (Key(kRightMouse) == KeyState::Held) dt *= kFastForward;
  if (fadingIn_) return;
  if (fadeTimer_ < kImageFadeTime) {
    fadeTimer_ += dt;
    return;
  }
  if (openTimer_ < kOpenTime) {
    openTimer_ += dt;
    return;
  }
  std::vector<MessageData>& lines = TextData::GetInstance()->credits_;
  for (MessageData& line : lines) line.pos_.y += dt * scrollSpeed_;
  if (!lines.empty() && lines.back().pos_.y > kLastLineTop) exiting_ = true;
}

void SceneCredits::StartFadeInBelow() {
  SceneManager* scenes = SceneManager::GetInstance();
  for (const Below& below : kBelow) {
    if (IScene* scene = scenes->FindScene(below.name)) {
      scene->fadeInTime_ = below.fadeIn;
      scene->fadingIn_ = true;
      scene->exiting_ = false;
    }
  }
}

void SceneCredits::Draw() {
  if (!SceneBelowIsLive()) return;
  Camera::GetInstance()->position_ = glm::vec4(0.0f);
  if (fadingIn_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, 2.0f * fadeInTime_);
  } else if (exiting_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, (kFadeTime - fadeOutTime_) * 2.0f);
  }
  glm::mat4 backdrop(1.0f);
  SetLayerZ(kCreditsBackdropLayer, backdrop[3][2]);
  PushDrawCall(kDrawFullScreen, "FadeBG", backdrop, glm::vec2(1.0f), glm::vec2(0.0f),
               glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
  DrawScroll();
  if (openTimer_ > kOpenTime) DrawLines();
}

void SceneCredits::DrawScroll() {
  const float alpha = std::min(fadeTimer_, 1.0f);
  const float travel = openTimer_ / kOpenTime * kRollerTravel;
  const glm::vec3 roller(kImageWidth * static_cast<float>(TextureGetWidth("ui_Credits02")),
                         static_cast<float>(TextureGetHeight("ui_Credits02")), 1.0f);
  const glm::mat4 identity(1.0f);
  PushWorldSprite("ui_Credits02",
                  glm::scale(glm::translate(identity, glm::vec3(0.0f, travel, 0.0f)), roller),
                  kCreditsRollerLayer, glm::vec2(1.0f), alpha);
  glm::mat4 lower = glm::translate(identity, glm::vec3(0.0f, -travel, 0.0f));
  lower = glm::rotate(lower, kPi, glm::vec3(0.0f, 0.0f, 1.0f));
  PushWorldSprite("ui_Credits02", glm::scale(lower, roller), kCreditsRollerLayer, glm::vec2(1.0f), alpha);
  // The sheet grows from nothing, showing the matching part of its picture.
  const float open = std::min(1.0f, openTimer_ / kOpenTime);
  const glm::vec3 sheet(kImageWidth * static_cast<float>(TextureGetWidth("ui_Credits01")),
                        kSheetHeight * static_cast<float>(TextureGetHeight("ui_Credits01")) * open, 1.0f);
  PushWorldSprite("ui_Credits01", glm::scale(identity, sheet), kCreditsSheetLayer, glm::vec2(1.0f, open), alpha);
}

void SceneCredits::DrawLines() {
  float depth = 0.0f;
  SetLayerZ(kCreditsLineLayer, depth);
  for (const MessageData& line : TextData::GetInstance()->credits_) {
    glm::mat4 model = line.Transform();
    model[3][2] = depth;
    PushDrawCall(kDrawText, "", model, glm::vec2(0.0f), glm::vec2(0.0f), glm::vec4(0.0f), &line);
  }
}

void SceneCredits::Teardown() {
  try {
    TextData::GetInstance()->ReadCredits();
  } catch (const EngineException& e) {
    // The file vanished or was damaged while the game ran: the lines stay
    // where the roll left them, and the next opening lays them out afresh.
    std::cerr << e.message_ << std::endl;
  } catch (const std::exception& e) {
    std::cerr << "ReadCredits: " << e.what() << std::endl;
  }
  if (returnToPause_ && isRunning) {
    OpenPauseOverlay();  // the game is still paused: its menu comes back
  } else {
    SoundSystem::GetInstance()->setParam("Music", "GameState", 1);
  }
}
