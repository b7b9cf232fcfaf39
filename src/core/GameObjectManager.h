#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "core/ISystem.h"

class CircleCollider;
class GameObject;
class SquareCollider;

// The "Game Object Manager" engine system: owns every game object in insertion
// order and runs the frame's object pass: delete the dead, cull, update,
// collide, then the after-pass hook (the level's rescue count, ObjectPassHooks).
class GameObjectManager : public ISystem {
 public:
  // Builds the collider overlay named overlayName that follows target, or none.
  using OverlayBuilder = std::function<GameObject*(const std::string& overlayName, GameObject& target)>;

  static GameObjectManager* GetInstance();  // created on first use
  static void DestroyInstance();            // deletes the objects, then the manager

  void Initialize() override {}
  void Update(float dt) override;
  void Draw() override {}

  // Takes ownership and appends, then tells the added hook; code 50 for none.
  void AddObject(GameObject* object);
  // The first object whose name matches exactly, or none.
  GameObject* FindObject(const std::string& name) const;
  // The object with that id, or none (0, deleted, never added).
  GameObject* FindObjectById(std::int32_t id) const;
  // Empties the list, tells the cleared hook, then deletes every object.
  void Clear();
  // Adds an overlay per collider-carrying object, or deletes every overlay.
  void SetDebugColliders(bool on);

  // Read directly by the HUD and the render passes; changed only by the calls above.
  std::vector<GameObject*> objects_;
  OverlayBuilder overlayBuilder_;  // installed by the overlay objects' owner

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
  // Tells the deleting hook, then deletes.
  static void Delete(GameObject* object);
  std::vector<Collidable> collidables_;  // this frame's, in list order
  static GameObjectManager* instance_;
};

// The culling test: (x, y) inside rect (left, bottom, right, top) grown by 400
// on every side, edges included.
bool NearView(float x, float y, const glm::vec4& rect);

// The Transform position of the first player object; false when there is none.
bool FindPlayerPosition(glm::vec4& position);
