#include "core/SoundSystem.h"

SoundSystem* SoundSystem::instance_ = nullptr;

SoundSystem* SoundSystem::GetInstance() {
  if (!instance_) instance_ = new SoundSystem();
  return instance_;
}

void SoundSystem::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
