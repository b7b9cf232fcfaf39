#pragma once
#include <string>

#include "core/IScene.h"

// A scene that does nothing but be found by its name.
class NamedScene : public IScene {
 public:
  explicit NamedScene(const std::string& name, float fadeOutTime = 0.0f) : IScene(name, 0.0f, fadeOutTime) {}
  void Load() override {}
  void Initialize() override {}
  void Update(float) override {}
  void Draw() override {}
  void Shutdown() override {}
  void Unload() override {}
  void Teardown() override {}
};
