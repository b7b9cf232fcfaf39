#pragma once
#include <functional>

class GameObject;

// What the object manager tells the layer that keeps the level's own records
// (the spirits, the rescue count, the respawn point). Gameplay installs these
// at start-up; with none installed the manager only owns, updates and
// collides its objects.
struct ObjectPassHooks {
  // The last step of an unpaused update, after every update and collision.
  std::function<void()> afterPass;
  // An object AddObject has just appended.
  std::function<void(GameObject& object)> added;
  // One object about to be deleted while the others stay (a death, the
  // overlays switched off).
  std::function<void(GameObject& object)> deleting;
  // Clear has emptied the list; its objects are deleted next.
  std::function<void()> cleared;
};

// The process-wide hooks.
ObjectPassHooks& ObjectPass();
