#include "gameplay/EncounterManager.h"

EncounterManager* EncounterManager::instance_ = nullptr;

EncounterManager* EncounterManager::GetInstance() {
  if (!instance_) instance_ = new EncounterManager();
  return instance_;
}

void EncounterManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
