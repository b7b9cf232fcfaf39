#pragma once
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "core/TutorialProgress.h"
#include "platform/audio/AudioHandles.h"
#include "support/GameDataFixture.h"
#include "ui/UIManager.h"

// Scenes over the game's own data: frames of the scene manager with the fake
// keyboard sampled first, as the engine does.
class GameSceneFixture : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    data_ = std::make_unique<GameDataFixture>();
    testing::internal::CaptureStdout();
  }
  void TearDown() override {
    // gtest reports failures on stdout too: give them back.
    const std::string rest = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::cerr << rest;
    data_.reset();
    SceneFixture::TearDown();
  }

  // The lines written since the last call.
  std::string Lines() {
    std::string lines = testing::internal::GetCapturedStdout();
    if (HasFailure()) std::cerr << lines;
    testing::internal::CaptureStdout();
    return lines;
  }

  static void Frame(float dt = 0.25f) {
    GameDataFixture::SampleInput();
    SceneManager::GetInstance()->Update(dt);
  }
  // A key pressed in one frame and released two frames later.
  void Tap(int code, float dt = 0.25f) {
    data_->KeyDown(code);
    Frame(dt);
    data_->KeyUp(code);
    Frame(dt);
  }
  static bool LayerOn(int index) { return UIManager::GetInstance()->layers_[index]->active_; }
  static std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& scene : SceneManager::GetInstance()->scenes_) names.push_back(scene->name_);
    return names;
  }
  static std::vector<std::string> PlayedSounds() {
    std::vector<std::string> names;
    for (const ActiveSound& s : SoundSystem::GetInstance()->activeSounds_) names.push_back(s.name_);
    return names;
  }
  // The value of a parameter on the listed instance of an event; -1 without one.
  static float Param(const std::string& event, const std::string& parameter) {
    SoundSystem* sound = SoundSystem::GetInstance();
    float value = -1.0f;
    for (const ActiveSound& s : sound->activeSounds_) {
      if (s.name_ == event) s.instance_.getParameterByName(sound->eventPaths_[parameter], &value);
    }
    return value;
  }
  static bool MusicMuted() {
    bool muted = false;
    if (audio::Bus* bus = SoundSystem::GetInstance()->GetBus(2)) bus->getMute(&muted);
    return muted;
  }
  template <class T>
  static T* Append(std::unique_ptr<T> scene) {
    T* raw = scene.get();
    SceneManager::GetInstance()->AppendScene(std::move(scene));
    return raw;
  }

  std::unique_ptr<GameDataFixture> data_;
};
