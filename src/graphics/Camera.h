#pragma once
#include <glm/vec4.hpp>

// The one view onto the world.
class Camera {
 public:
  static Camera* GetInstance();   // created on first use
  static void DestroyInstance();

  void Update() {}

  glm::vec4 position_{0.0f, 0.0f, 0.0f, 1.0f};
  float aspect_ = 720.0f / 1280.0f;  // window height over width
  bool followPlayer_ = false;

 private:
  Camera() = default;
  static Camera* instance_;
};
