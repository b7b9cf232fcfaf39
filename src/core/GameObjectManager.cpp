#include "core/GameObjectManager.h"

GameObjectManager* GameObjectManager::instance_ = nullptr;

GameObjectManager* GameObjectManager::GetInstance() {
  if (!instance_) instance_ = new GameObjectManager();
  return instance_;
}

void GameObjectManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

bool IsGameplaySceneActive() { return false; }

bool FindPlayerPosition(glm::vec4& position) {
  (void)position;
  return false;
}
