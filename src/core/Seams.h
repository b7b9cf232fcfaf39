#pragma once
// Every seam of the game: a place where a lower layer calls a higher one. The
// lower layer owns the seam and calls through it; the higher one fills it at
// start-up, and ConnectLayers (src/app) is the one function that has them all
// filled. The game never runs with one empty: RequireSeams stops start-up
// naming it. Where a seam is called, an empty one still means "nothing"
// (no hook, no factory, a default view), for the tests that empty one on
// purpose and say so where they do.
//
// Not seams, though they look alike: the engine's steps (data, sound start-up,
// after-update, shutdown), which the program running an Engine hands to that
// instance; ToggleActions (ui), a table its own layer fills; the audio output
// factory (platform), a stand-in for tests over a default sound card; the
// cereal registrations, which each module or widget file makes for itself;
// and plain callbacks passed as arguments (the decode pool's decoder, the
// frame pacer's clock, the mixer's render function).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "core/CollisionRules.h"

class GameObject;
class IScene;

// What the camera shows, in world units (see the graphics camera).
struct CameraView {
  glm::vec4 position{0.0f, 0.0f, 0.0f, 1.0f};
  float viewWidth = 3840.0f;         // world units across the screen
  float aspect = 720.0f / 1280.0f;   // picture height over width
  glm::vec4 cullRect{0.0f};          // left, bottom, right, top
};

// core -> graphics. Owner: the object manager's culling, the pointer's world
// position and the minimap. Filled by graphics' InstallGraphicsLinks.
struct ViewLink {
  std::function<CameraView()> camera;
  // Window pixels to device coordinates: the picture spans -1..1, the window's bars lie beyond.
  std::function<glm::mat4()> screenToNDC;
};
ViewLink& View();
// The camera as the link reports it (a default camera's while it is empty).
CameraView CurrentCameraView();

// core -> gameplay. Owner: the colliders, which find the touches; what a touch
// means (contact damage, dashes, shots, spirits that follow) is gameplay's.
// Filled by gameplay's InstallObjectRules.
CollisionRules& Collisions();

// core -> gameplay. Owner: the object manager, telling the level's records (the
// spirits, the rescue count, the respawn point). Filled by gameplay's
// InstallObjectRules (InstallLevelProgress).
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
ObjectPassHooks& ObjectPass();

// core -> gameplay. Owner: the level loader, which builds each level record by
// its object type. Filled by gameplay: scenery with a box (1) by
// InstallObjectRules, the player (0) by InstallPlayerFactory and the
// characters (3) by InstallNPCFactory; scenery without colliders (2) core
// builds itself. SetObjectFactory and BuildObject (core/LevelLoader) use it.
using ObjectFactory = std::function<GameObject*(const std::string& name)>;
std::map<std::int32_t, ObjectFactory>& ObjectFactories();

// core -> scenes. Owner: the scene manager, whose Initialize builds the first
// scene (the splash); each new manager takes it as its firstScene_. Filled by
// scenes' InstallSceneLinks.
using SceneBuilder = std::function<std::unique_ptr<IScene>()>;
SceneBuilder& OpeningScene();

// graphics -> ui. Owner: the render passes, which queue the HUD's passes in
// this order right after the particles. Filled by ui's InstallHudPasses.
std::vector<std::function<void()>>& HudPassList();

// graphics -> scenes. Owner: the background-map registry, which loads these
// maps when it is first used. Filled by scenes' InstallWorldMaps.
std::vector<std::string>& WorldMaps();

// ui -> scenes. Owner: the buttons, which run an action by the name their file
// gives; the actions change scenes. Filled by scenes' InstallSceneLinks
// (InstallButtonActions). RunButtonAction (ui/ButtonActionTable) reads it.
extern std::map<std::string, std::function<void()>> ButtonActionTable;

// The seams (or parts of one) left empty, named as above ("View.camera",
// "ObjectFactories[0] player", "HudPassList"), in this file's order.
std::vector<std::string> UnfilledSeams();

// Throws std::logic_error naming every unfilled seam; nothing when all are
// filled. The game and the test programs run it once the layers are connected.
void RequireSeams();
