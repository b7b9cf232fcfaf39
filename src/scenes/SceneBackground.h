#pragma once
#include "core/IScene.h"

// The picture behind the tutorial and the level, until the level ends.
class SceneBackground : public IScene {
 public:
  SceneBackground();  // writes "Background Load", then "Background Initialize"

  void Load() override;
  void Initialize() override;
  void Update(float) override {}
  void Draw() override;  // "Background" behind the farthest layer, unless the floor hides it whole
  void Shutdown() override;
  void Unload() override;
};
