#pragma once
#include <string>

#include "core/IScene.h"

// A scene that does nothing but be found by its name. Named as one of the
// gameplay scenes ("Game", "Tutorial", "Ending"), it stands in for that scene
// as a gameplay scene too.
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
  bool IsGameplay() const override { return name_ == "Game" || name_ == "Tutorial" || name_ == "Ending"; }
};
