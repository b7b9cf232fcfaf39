/*
 * Keeps the single instance; a GetInstance call after DestroyInstance creates a new one.
 */
#include "graphics/AnimationManager.h"

AnimationManager* AnimationManager::instance_ = nullptr;

AnimationManager* AnimationManager::GetInstance() {
  if (!instance_) instance_ = new AnimationManager();
  return instance_;
}

void AnimationManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
