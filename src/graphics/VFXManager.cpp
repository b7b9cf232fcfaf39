/*
 * Creates the manager on first use; clearing the pointer after deletion lets a later GetInstance
 * build a new one.
 */
#include "graphics/VFXManager.h"

VFXManager* VFXManager::instance_ = nullptr;

VFXManager* VFXManager::GetInstance() {
  if (!instance_) instance_ = new VFXManager();
  return instance_;
}

void VFXManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
