#pragma once
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

class GameObject;

// What the scripted player may see of the game: the live scenes, the objects
// and their places, the buttons on screen. Reads only; changes nothing.
namespace GameView {

// Names of the live scenes, in list order.
std::vector<std::string> SceneNames();
// A live scene of that name that is not leaving.
bool SceneLive(const std::string& name);
// The last live scene that is not leaving ("" when there is none): the one a player looks at.
std::string TopScene();
// Whether the scene of that name is live and has finished its fade-in.
bool SceneSettled(const std::string& name);

// Every spirit of the level is rescued (the scene manager's flag).
bool LevelComplete();

// The player object, or none.
GameObject* Player();
// An object's box-collider centre (its position when it has no box).
glm::vec2 BoxCentre(const GameObject& object);
// The player's hitpoints now; 0 without a player.
int PlayerHp();
// Whether the player's behaviour is in its death state.
bool PlayerDead();

// The live enemies: characters named "Basmu" or "Fly".
std::vector<GameObject*> Enemies();
// The enemies' shots in flight.
std::vector<GameObject*> EnemyShots();
// The level's spirits, as the object manager linked them.
std::vector<GameObject*> Spirits();
bool SpiritFound(const GameObject& spirit);
bool SpiritRescued(const GameObject& spirit);
int RescuedCount();
// The spirits' tree, or none.
GameObject* Tree();
// Whether an encounter is under way; how many encounters are still to be cleared.
bool EncounterActive();
int EncountersLeft();
// The active encounter whose raised barriers do not hold a box-centre point:
// its name, or "" when no fight is on or the point is inside its ring. The
// ring is the span in isometric (u, v) of the barriers' boxes.
std::string ArenaLeftBehind(glm::vec2 at);
// The centre of the trigger rectangle of the first encounter still to be fought
// that is nearest to a point; none when every encounter is cleared.
std::optional<glm::vec2> NearestEncounter(glm::vec2 from);

// The window pixel at the centre of the hit box of the first button of an
// active UI layer that runs that action.
std::optional<glm::ivec2> ButtonPixel(const std::string& action);
// The window pixel over a world point, as the mouse would have to point at it.
glm::ivec2 WorldToPixel(glm::vec2 world);

}  // namespace GameView
