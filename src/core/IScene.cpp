/*
 * Sets up a scene's fade state and ends a scene with Shutdown before Unload.
 */
#include "core/IScene.h"

#include <utility>

IScene::IScene(std::string name, float fadeInTime, float fadeOutTime)
    : name_(std::move(name)),
      fadeInTime_(fadeInTime),
      fadeOutTime_(fadeOutTime),
      fadingIn_(fadeInTime > 0.0f) {}

void IScene::Teardown() {
  Shutdown();
  Unload();
}
