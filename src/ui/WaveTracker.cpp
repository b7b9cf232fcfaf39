/*
 * Drives one wave marker from the progress of the active encounter. Update takes a snapshot with
 * ReadWaveProgress and hands it to Step, which requests states through nextState_; the enter and
 * exit hooks then start and stop the matching animation. The timers decide how long Starting,
 * Finishing and the fade last, and Draw shows the texture of the current state.
 */
#include "ui/WaveTracker.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>
#include <glm/vec4.hpp>

#include "gameplay/EncounterManager.h"
#include "graphics/animation/AnimationManager.h"

CEREAL_REGISTER_TYPE(WaveTracker)

WaveTracker::WaveTracker() {
  type_ = UIType::WaveTracker;
  state_ = WaveTrackerState::Waiting;
  nextState_ = WaveTrackerState::Waiting;
}

std::unique_ptr<BaseUI> WaveTracker::Clone() const {
  auto copy = std::make_unique<WaveTracker>();
  copy->CopyFileFieldsFrom(*this);
  copy->waveNum_ = waveNum_;
  copy->textureNames_ = textureNames_;
  copy->animationTimes_ = animationTimes_;
  // The countdown starts from full lengths; timers_ is not in the file, so an unfilled map would
  // read as run out.
  copy->timers_ = animationTimes_;
  return copy;
}

std::string WaveTracker::Texture(int state) const { return StateName(textureNames_, state); }

float WaveTracker::TimeOf(const std::map<int, float>& times, int key) const {
  // A missing entry counts as zero seconds, and find keeps the lookup from adding one.
  auto it = times.find(key);
  return it == times.end() ? 0.0f : it->second;
}

bool WaveTracker::RunTimer(int key, int next, float dt) {
  const bool done = CountDown(timers_, key, dt);
  if (done) nextState_ = next;
  return done;
}

void WaveTracker::Update(float dt) { Step(ReadWaveProgress(), dt); }

void WaveTracker::Step(const WaveProgress& progress, float dt) {
  if (progress.active) {
    visible_ = waveNum_ >= 0 && progress.waves >= waveNum_;
    pending_ = true;
    currentWave_ = progress.spawned;
    // Needs an exact match: marker 2 starts while two waves are released, and not if the count is
    // first seen at 3.
    if (progress.spawned == waveNum_ && state_ == WaveTrackerState::Waiting) {
      reached_ = true;
      nextState_ = WaveTrackerState::Starting;
    }
    // Only from Current, so a wave released during the start animation waits until that animation
    // has ended.
    if (reached_ && progress.spawned > waveNum_ && state_ == WaveTrackerState::Current) {
      nextState_ = WaveTrackerState::Finishing;
    }
  } else if (pending_) {
    // The last wave has no successor to push its marker out, so the end of the encounter counts as
    // one more: with 3 waves released, currentWave_ becomes 4 and marker 3 finishes. Clearing
    // pending_ below makes this happen once per encounter.
    ++currentWave_;
    if (reached_ && currentWave_ > waveNum_ && state_ == WaveTrackerState::Current) {
      nextState_ = WaveTrackerState::Finishing;
    }
    fading_ = true;
    pending_ = false;
  }

  bool requested = false;
  if (state_ == WaveTrackerState::Starting) requested = RunTimer(WaveTrackerState::Starting, WaveTrackerState::Current, dt);
  if (state_ == WaveTrackerState::Finishing) {
    requested = RunTimer(WaveTrackerState::Finishing, WaveTrackerState::Finished, dt);
  }
  if (fading_) {
    const float left = TimeOf(timers_, kFadeEntry);
    if (left <= 0.0f) {
      // Placed after the requests above, so the end of the fade wins over them in the same step.
      nextState_ = WaveTrackerState::Waiting;
      fading_ = false;
      visible_ = false;
      requested = true;
    }
    // Without a fade length the marker has vanished above; no 0 / 0.
    const float length = TimeOf(animationTimes_, kFadeEntry);
    // Uses the time left before this frame is taken off, so a full timer starts opaque: with a
    // length of 2 s, 0.5 s left gives 0.25.
    alpha_ = length > 0.0f ? left / length : 0.0f;
    timers_[kFadeEntry] = left - dt;
  }
  // Refills all timers once a state change was requested here, so the next run starts from full
  // lengths.
  if (requested) timers_ = animationTimes_;
}

void WaveTracker::OnEnterState() {
  if (state_ == WaveTrackerState::Starting || state_ == WaveTrackerState::Finishing) {
    animationId_ = AnimationManager::GetInstance()->Play(Texture(state_), 0);
  }
}

void WaveTracker::OnExitState() {
  if (state_ == WaveTrackerState::Starting || state_ == WaveTrackerState::Finishing) {
    // state_ is still the state being left, so this names the texture that OnEnterState started.
    AnimationManager::GetInstance()->Stop(Texture(state_), animationId_);
  }
  if (state_ == WaveTrackerState::Finishing) reached_ = false;
}

void WaveTracker::Draw() {
  if (!visible_) return;
  if (fading_) {
    DrawTextureAlpha(Texture(state_), alpha_);
  } else {
    DrawTexture(Texture(state_));
  }
}

void WaveTracker::DrawTextureAlpha(const std::string& name, float alpha) {
  DrawTexture(name, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
}

WaveProgress ReadWaveProgress() {
  WaveProgress progress;
  for (const Encounter& encounter : EncounterManager::GetInstance()->encounters_) {
    if (!encounter.active_) continue;
    progress.active = true;
    progress.waves = static_cast<int>(encounter.waves_.size());
    progress.spawned = encounter.wavesSpawned_;
    return progress;
  }
  return progress;
}
