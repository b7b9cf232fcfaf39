/*
 * Runs three logos off one countdown: timer_ starts at 2, is started by Draw once the fade-in is
 * over and keeps falling below zero. Each Update first plays a due logo sound, then reads the
 * phase from the timer, and only then subtracts dt. The phases set the logo texture, the black
 * overlay and the exit flag, which Draw turns into full-screen quads.
 */
#include "scenes/SceneSplash.h"

#include <memory>

#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "core/SoundSystem.h"
#include "scenes/SceneDraw.h"
#include "scenes/SceneLoading.h"
#include "scenes/SceneSound.h"

namespace {

// Space, left and right mouse buttons, Enter, Escape.
constexpr int kSkipKeys[] = {32, 1, 2, 13, 27};

}  // namespace

SceneSplash::SceneSplash() : IScene("Splash", 1.0f, 1.0f) {
  Load();
  Initialize();
}

void SceneSplash::Load() { LogScenePhase(name_, "Load"); }

void SceneSplash::Initialize() {
  StartSceneSounds([] {
    SoundSystem* sound = SoundSystem::GetInstance();
    sound->startLoop("Music");
    sound->setParam("Music", "GameState", 0.0f);
  });
  LogScenePhase(name_, "Initialize");
}

void SceneSplash::Update(float dt) {
  if (!soundPlayed_) {
    // Marked before playing: a sound that fails is not retried.
    soundPlayed_ = true;
    // Yields "Logo1", "Logo2", "Logo3"; the digit moves on before the play call, so a sound that
    // throws cannot hold it back.
    const std::string sound = std::string("Logo") + logoDigit_;
    ++logoDigit_;
    SoundSystem::GetInstance()->playOneShot(sound);
  }
  AdvancePhases(timer_, dt);
  if (SkipKeyPressed()) exiting_ = true;
  if (timerRunning_) timer_ -= dt;
}

// Each threshold overrides the ones before it.
void SceneSplash::AdvancePhases(float t, float dt) {
  float* clocks = phaseClocks_.data();
  if (t <= 0.0f) {
    overlayOn_ = true;
    // Alpha is the time since the phase began, so a one-second phase takes it from 0 to about 1.
    overlayAlpha_ = clocks[0];
    clocks[0] += dt;
  }
  if (t <= -1.0f) {
    overlayOn_ = true;
    overlayAlpha_ = 1.0f - clocks[1];
    logoTexture_ = "FMOD";
    clocks[1] += dt;
    // The digit reads '2' only until the next Update plays "Logo2" and makes it '3', so the sound
    // is released once although this branch runs on every later update.
    if (soundPlayed_ && logoDigit_ == '2') soundPlayed_ = false;
  }
  if (t <= -2.0f) overlayOn_ = false;
  if (t <= -4.0f) {
    overlayOn_ = true;
    overlayAlpha_ = clocks[2];
    clocks[2] += dt;
  }
  if (t <= -5.0f) {
    overlayOn_ = true;
    overlayAlpha_ = 1.0f - clocks[3];
    logoTexture_ = "VORK";
    clocks[3] += dt;
    if (soundPlayed_ && logoDigit_ == '3') soundPlayed_ = false;
  }
  if (t <= -6.0f) overlayOn_ = false;
  // With the start at 2, the exit comes about 10 seconds after the countdown begins.
  if (t <= -8.0f) exiting_ = true;
}

bool SceneSplash::SkipKeyPressed() const {
  const InputSystem* input = InputSystem::GetInstance();
  for (int key : kSkipKeys) {
    if (input->GetKeyState(key) == KeyState::Pressed) return true;
  }
  return false;
}

void SceneSplash::Draw() {
  // Both fades last 1 s, so the time left is already the fraction.
  if (exiting_) {
    DrawFullScreenQuad("FadeBlack", kFadeLayer, 1.0f - fadeOutTime_);
  } else if (fadingIn_) {
    DrawFullScreenQuad("FadeBG", kFadeLayer, fadeInTime_);
  }
  if (overlayOn_) DrawFullScreenQuad("FadeBlack", kFadeLayer, overlayAlpha_);
  DrawFullScreenQuad(logoTexture_, kFrontPictureLayer, 1.0f);
  if (!fadingIn_) timerRunning_ = true;
}

void SceneSplash::Shutdown() { LogScenePhase(name_, "Shutdown"); }

void SceneSplash::Unload() { LogScenePhase(name_, "Unload"); }

void SceneSplash::Teardown() {
  SceneManager::GetInstance()->AppendSuccessor([] { return std::make_unique<SceneLoading>(); });
  IScene::Teardown();
}
