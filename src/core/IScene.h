#pragma once
#include <string>

// A screen of the game: the splash, the loading screen, the menu, the levels and
// the overlays. The scene manager owns every live scene, updates and draws it
// each frame and counts its fades down.
class IScene {
 public:
  // fadingIn_ starts set exactly when fadeInTime is above 0.
  IScene(std::string name, float fadeInTime, float fadeOutTime);
  virtual ~IScene() = default;
  IScene(const IScene&) = delete;
  IScene& operator=(const IScene&) = delete;

  virtual void Load() = 0;
  virtual void Initialize() = 0;
  virtual void Update(float dt) = 0;
  virtual void Draw() = 0;
  virtual void Shutdown() = 0;
  virtual void Unload() = 0;

  // The end of the scene: Shutdown, Unload and, for a chain scene, the building of
  // its successor. The manager runs it inside its guard once the scene is out of
  // the list, so an error here reaches the engine instead of a destructor.
  virtual void Teardown();

  // Whether the player's world is live in this scene (the tutorial, the level,
  // the ending): the pause, the play keys and the HUD ask through the manager.
  virtual bool IsGameplay() const { return false; }

  std::string name_;   // the key of FindScene and ExitScene
  float fadeInTime_;   // fade-in time left, seconds
  float fadeOutTime_;  // fade-out time left, seconds
  bool fadingIn_;
  bool exiting_ = false;  // the scene has asked to leave
};
