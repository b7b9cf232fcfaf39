#include "ui/UIManager.h"

UIManager* UIManager::instance_ = nullptr;

UIManager* UIManager::GetInstance() {
  if (!instance_) instance_ = new UIManager();
  return instance_;
}

void UIManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
