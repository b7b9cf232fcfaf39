#include "gameplay/EncounterManager.h"

#include <algorithm>

EncounterManager* EncounterManager::instance_ = nullptr;

EncounterManager* EncounterManager::GetInstance() {
  if (!instance_) instance_ = new EncounterManager();
  return instance_;
}

void EncounterManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

bool EncounterManager::AnyActive() const {
  return std::any_of(encounters_.begin(), encounters_.end(), [](const Encounter& e) { return e.active_; });
}
