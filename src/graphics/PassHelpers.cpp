/*
 * Gives the render passes their small lookups and conversions: layer depth, texture size, view
 * units to device coordinates, and the mouse in device or world coordinates.
 */
#include "graphics/PassHelpers.h"

#include <glm/gtc/matrix_transform.hpp>

#include <SDL2/SDL.h>

#include "graphics/Camera.h"
#include "graphics/GraphicsClient.h"
#include "graphics/TextureManager.h"
#include "scenes/SceneManager.h"

float LayerDepth(LayerType layer) {
  float z = 0.0f;
  SetLayerZ(layer, z);
  return z;
}

// Throws EngineException 38 when no texture is registered under the name.
glm::vec2 TextureSize(const std::string& texture) {
  return glm::vec2(static_cast<float>(TextureGetWidth(texture)), static_cast<float>(TextureGetHeight(texture)));
}

// With a view width of 1280 and an aspect of 0.5625, the point (640, 360) lands on (1, 1).
glm::mat4 ViewToNDC() {
  const Camera* camera = Camera::GetInstance();
  const float w = camera->viewWidth_;
  return glm::scale(glm::mat4(1.0f), glm::vec3(2.0f / w, 2.0f / (w * camera->aspect_), 1.0f));
}

bool SceneIsLive(const std::string& name) { return SceneManager::GetInstance()->FindScene(name) != nullptr; }

glm::vec2 MouseScreenPosition() {
  int x = 0, y = 0;
  // SDL_GetMouseState returns the state of the last pump, so pumping first makes it current.
  SDL_PumpEvents();
  SDL_GetMouseState(&x, &y);
  const glm::vec4 p = GetScreenToNDC() * glm::vec4(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
  return glm::vec2(p);
}

glm::vec2 MouseWorldPosition() {
  const Camera* camera = Camera::GetInstance();
  const glm::vec2 n = MouseScreenPosition();
  // Undoes the drawing order: camera first, window scale last. Camera x 100, device x 0.5, view
  // width 1280 and scale 2 give (100 + 320) / 2 = 210.
  const glm::vec2 scaled(camera->position_.x + n.x * camera->viewWidth_ / 2.0f,
                         camera->position_.y + n.y * camera->viewWidth_ * camera->aspect_ / 2.0f);
  return scaled / camera->windowScale_;
}
