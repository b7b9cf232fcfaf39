#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "core/IScene.h"
#include "graphics/text/MessageData.h"

// The last screen of a won game: the win picture with the ending's clouds still
// falling through it, and the labels of the "Win" layer's buttons. Its end gives
// the camera back to the player and clears the level's completion.
class SceneWin : public IScene {
 public:
  // The ending's clouds and its zoom factor, the clouds' scale from now on.
  SceneWin(std::vector<glm::vec4> clouds, float cloudScale);

  void Load() override;        // "Win Load"
  void Initialize() override;  // "Win Initialize" and the winning music
  void Update(float dt) override;
  void Draw() override;
  void Shutdown() override;  // the camera follows and scales again
  void Unload() override;    // "Win Unload"
  void Teardown() override;

  std::vector<glm::vec4> clouds_;  // world positions, falling
  float cloudScale_;               // times each cloud picture's pixel size
  bool labelsShown_ = false;
  MessageData mainMenuLabel_;
  MessageData quitLabel_;
};
