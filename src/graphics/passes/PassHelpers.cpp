/*
 * Answers small questions for the passes by reading the layer table, texture registry, camera and
 * scene list afresh on each call, keeping no state.
 */
#include "graphics/passes/PassHelpers.h"

#include <glm/gtc/matrix_transform.hpp>

#include "core/SceneManager.h"
#include "graphics/Camera.h"
#include "graphics/textures/TextureManager.h"

float LayerDepth(LayerType layer) {
  // The object layer leaves this 0 as it is, since it has no fixed depth.
  float z = 0.0f;
  SetLayerZ(layer, z);
  return z;
}

glm::vec2 TextureSize(const std::string& texture) {
  return glm::vec2(static_cast<float>(TextureGetWidth(texture)), static_cast<float>(TextureGetHeight(texture)));
}

glm::mat4 ViewToNDC() {
  const Camera* camera = Camera::GetInstance();
  const float w = camera->viewWidth_;
  // The aspect is height over width: at width 1280 and aspect 0.5625, the point (640, 360) maps to
  // (1, 1).
  return glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / w, 2.0f / (w * camera->aspect_), 1.0f));
}

bool SceneIsLive(const std::string& name) { return SceneManager::GetInstance()->FindScene(name) != nullptr; }

int LiveShadowMap() {
  for (const auto& scene : SceneManager::GetInstance()->scenes_) {
    if (scene->ShadowMap() >= 0) return scene->ShadowMap();
  }
  return -1;
}

bool ParticlesOverPicture() {
  for (const auto& scene : SceneManager::GetInstance()->scenes_) {
    if (scene->ParticlesOverPicture()) return true;
  }
  return false;
}

