#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "core/IScene.h"

// The loading screen: a backdrop, a row of walking spirits and a bar that follows
// the texture loader. When the loader is done it ends the loading, registers
// every animation and leaves; the main menu follows.
class SceneLoading : public IScene {
 public:
  SceneLoading();  // writes "Loading Load", then runs Initialize

  void Load() override;
  void Initialize() override;  // "Loading Initialize", then the spirits' animations
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;
  void Unload() override;
  void Teardown() override;  // the menu first, then Shutdown and Unload

  float rowStep_ = 0.0f;  // how far the row moves at the next draw (device units)
  std::vector<std::string> kodamaNames_;  // animation and sheet names of the spirits
  std::vector<int32_t> kodamaAnimIds_;
  float rowX_ = -1.0f;  // device x of the leading spirit

 private:
  void DrawSpiritRow();
  void DrawProgressBar() const;
};

// The device height of a spirit at device x: a line at y -0.75 with a hop of
// height 0.25 centred on x -0.5 and another on x 0.5.
float SpiritRowHeight(float x);

// A matrix built in world units to the screen-sprite form, placed at a device
// position: world offset of (x, y), the given half sizes, depth of the layer.
glm::mat4 ScreenSpriteAt(float x, float y, float halfWidth, float halfHeight, int layer);
