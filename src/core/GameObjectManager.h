#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/EnemyIndicator.h"
#include "core/ISystem.h"
#include "core/MinimapObject.h"

class CircleCollider;
class GameObject;
class SquareCollider;

// The "Game Object Manager" engine system: owns every game object in insertion
// order and runs the frame's object pass: delete the dead, cull, update,
// collide, count the rescued spirits.
class GameObjectManager : public ISystem {
 public:
  // Builds the collider overlay named overlayName that follows target, or none.
  using OverlayBuilder = std::function<GameObject*(const std::string& overlayName, GameObject& target)>;

  static GameObjectManager* GetInstance();  // created on first use
  static void DestroyInstance();            // deletes the objects, then the manager

  void Initialize() override { rescuedCount_ = 0; }
  void Update(float dt) override;
  void Draw() override {}

  // Takes ownership and appends; code 50 for none. Adding "KodamaTree" sets
  // the player's respawn point below it.
  void AddObject(GameObject* object);
  // The first object whose name matches exactly, or none.
  GameObject* FindObject(const std::string& name) const;
  // The object with that id, or none (0, deleted, never added).
  GameObject* FindObjectById(std::int32_t id) const;
  // Deletes every object and empties both lists.
  void Clear();
  // Appends the level's spirits to kodamas_ and points each at the tree.
  void LinkKodamas();
  // Adds an overlay per collider-carrying object, or deletes every overlay.
  void SetDebugColliders(bool on);

  std::vector<MinimapObject> GetMinimapObjects() const;
  std::vector<EnemyIndicator> GetEnemyIndicators() const;

  // Read directly by the HUD and the render passes; changed only by the calls above.
  std::vector<GameObject*> objects_;
  std::vector<GameObject*> kodamas_;  // not owning
  std::int32_t rescuedCount_ = 0;     // linked spirits found rescued by the last update
  OverlayBuilder overlayBuilder_;     // installed by the overlay objects' owner

 private:
  // An on-screen object with a collider, as the culling found it.
  struct Collidable {
    GameObject* object;
    SquareCollider* box;
    CircleCollider* circle;
  };

  GameObjectManager() : ISystem("Game Object Manager") {}
  ~GameObjectManager() override;
  void DeleteDeadAndCull();
  void CollideWithOthers(GameObject& a, std::size_t frameCount);
  static void CollidePair(SquareCollider* boxA, CircleCollider* circleA, const Collidable& b);
  void CountRescued();
  void SetPlayerRespawnPoint(const GameObject& tree);
  std::vector<Collidable> collidables_;  // this frame's, in list order
  static GameObjectManager* instance_;
};

// True while a scene named "Game", "Tutorial" or "Ending" is live.
bool IsGameplaySceneActive();

// The Transform position of the object named "Player"; false when there is none.
bool FindPlayerPosition(glm::vec4& position);
