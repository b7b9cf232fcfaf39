#include "graphics/Camera.h"

Camera* Camera::instance_ = nullptr;

Camera* Camera::GetInstance() {
  if (!instance_) instance_ = new Camera();
  return instance_;
}

void Camera::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}
