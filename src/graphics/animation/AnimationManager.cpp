#include "graphics/animation/AnimationManager.h"

#include "core/EngineException.h"
#include "graphics/textures/TextureManager.h"

AnimationManager* AnimationManager::instance_ = nullptr;

AnimationManager* AnimationManager::GetInstance() {
  if (!instance_) instance_ = new AnimationManager();
  return instance_;
}

void AnimationManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void AnimationManager::AddAnimation(const AnimationData& data) {
  definitions_.emplace(data.animationName_,
                       Definition{data.frameDuration_, data.maxFrames_, data.isLooping_});
}

void AnimationManager::Initialize() {
  if (TextureManager::GetInstance()->finished_ != 1) return;
  for (const AnimationData& data : AllAnimations) AddAnimation(data);
}

namespace {

// Past the end: a loop starts over, a one-shot rests on its last frame.
void WrapAtEnd(AnimationInstance& instance, const AnimationManager::Definition& definition) {
  if (instance.frame_ < definition.maxFrames_) return;
  if (definition.isLooping_) {
    instance.frame_ %= definition.maxFrames_;
  } else {
    instance.finished_ = true;
    instance.frame_ = definition.maxFrames_ - 1;
  }
}

}  // namespace

void AnimationManager::Advance(AnimationInstance& instance, const Definition& definition, float dt) {
  instance.timer_ += dt;
  // Only a start frame equal to the frame count is already past the end; it
  // wraps without advancing this update.
  if (instance.frame_ >= definition.maxFrames_) {
    WrapAtEnd(instance, definition);
    return;
  }
  while (instance.timer_ > definition.frameDuration_) {
    ++instance.frame_;
    instance.timer_ -= definition.frameDuration_;
  }
  WrapAtEnd(instance, definition);
}

void AnimationManager::Update(float dt) {
  for (auto named = instances_.begin(); named != instances_.end();) {
    if (named->second.empty()) {
      named = instances_.erase(named);
      continue;
    }
    const Definition& definition = definitions_.at(named->first);
    auto& runs = named->second;
    for (auto run = runs.begin(); run != runs.end();) {
      AnimationInstance& instance = run->second;
      if (instance.finished_) {
        if (instance.idleCount_ > idleLimit_) {
          run = runs.erase(run);
          continue;
        }
        ++instance.idleCount_;
      } else {
        Advance(instance, definition, dt);
      }
      ++run;
    }
    ++named;
  }
}

int AnimationManager::Play(const std::string& name, uint32_t startFrame) {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) {
    throw EngineException(25, __PRETTY_FUNCTION__, "251",
                          ": could not find animation with inputted name. animName was: ", name);
  }
  const uint32_t maxFrames = found->second.maxFrames_;
  if (startFrame > maxFrames) startFrame %= maxFrames;
  auto& runs = instances_[name];
  for (const auto& [id, instance] : runs) {
    if (instance.frame_ % maxFrames == startFrame) return id;
  }
  AnimationInstance instance;
  instance.frame_ = startFrame;
  runs.emplace(nextId_, instance);
  return nextId_++;
}

uint32_t AnimationManager::GetFrame(const std::string& name, int id) {
  const auto named = instances_.find(name);
  if (named == instances_.end()) return 0;
  const auto run = named->second.find(id);
  if (run == named->second.end()) {
    Play(name, 0);
    return 0;
  }
  AnimationInstance& instance = run->second;
  instance.idleCount_ = 0;
  if (instance.finished_) return definitions_.at(name).maxFrames_ - 1;
  return instance.frame_;
}

bool AnimationManager::IsFinished(const std::string& name, int id) {
  const auto named = instances_.find(name);
  if (named == instances_.end()) return true;
  const auto run = named->second.find(id);
  if (run == named->second.end()) return true;
  if (!run->second.finished_) return false;
  named->second.erase(run);
  return true;
}

void AnimationManager::Stop(const std::string& name, int id) {
  const auto named = instances_.find(name);
  if (named != instances_.end()) named->second.erase(id);
}
