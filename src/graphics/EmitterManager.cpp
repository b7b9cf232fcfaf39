/*
 * Keeps the single instance; a GetInstance call after DestroyInstance creates a new one.
 */
#include "graphics/EmitterManager.h"

EmitterManager* EmitterManager::instance_ = nullptr;

EmitterManager* EmitterManager::GetInstance() {
  if (!instance_) instance_ = new EmitterManager();
  return instance_;
}

void EmitterManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
