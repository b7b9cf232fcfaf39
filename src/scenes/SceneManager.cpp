/*
 * Keeps one instance behind a static pointer; after DestroyInstance, GetInstance builds a new one.
 */
#include "scenes/SceneManager.h"

SceneManager* SceneManager::instance_ = nullptr;

SceneManager* SceneManager::GetInstance() {
  if (!instance_) instance_ = new SceneManager();
  return instance_;
}

void SceneManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void OpenPauseOverlay() {}
