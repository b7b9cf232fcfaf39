/*
 * Runs one frame in two sweeps: the first drops dead objects, marks which are near the camera and
 * caches the colliders of those, and the second updates each object and tests it against that
 * cache. Objects join through AddObject at the end of the list and are deleted only after they
 * have left it. The list order therefore decides both update order and which object a lookup finds
 * first.
 */
#include "core/GameObjectManager.h"

#include "core/CircleCollider.h"
#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/GameObject.h"
#include "core/ObjectPassHooks.h"
#include "core/SquareCollider.h"
#include "core/Transform.h"
#include "core/ViewLink.h"

GameObjectManager* GameObjectManager::instance_ = nullptr;

// With a rect right edge of 100, x = 500 passes because 500 - 400 <= 100, while x = 501 fails.
bool NearView(float x, float y, const glm::vec4& rect) {
  return x - 400 <= rect.z && y - 400 <= rect.w && rect.x <= x + 400 && rect.y <= y + 400;
}

GameObjectManager* GameObjectManager::GetInstance() {
  if (!instance_) instance_ = new GameObjectManager();
  return instance_;
}

void GameObjectManager::DestroyInstance() {
  delete instance_;
  // Reset only after the delete, so a destructor calling GetInstance meanwhile gets this manager,
  // already emptied by Clear, and does not create a second one.
  instance_ = nullptr;
}

GameObjectManager::~GameObjectManager() { Clear(); }

void GameObjectManager::Update(float dt) {
  if (isPaused) return;
  // Runs before the loop, so an object that dies during the pass stays allocated until the next
  // unpaused frame and the cached pointers to it hold.
  DeleteDeadAndCull();
  // Objects appended during the pass wait for the next frame: n is fixed here.
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    GameObject* a = objects_[i];
    a->Update(dt);
    // Each object collides right after its own update, so it meets later objects where they stood
    // before theirs. A pair is tested once from each side, and each test notifies only the side
    // whose turn it is.
    if (a->alive_ && a->onScreen_) CollideWithOthers(*a, n);
  }
  if (ObjectPass().afterPass) ObjectPass().afterPass();
}

void GameObjectManager::DeleteDeadAndCull() {
  const glm::vec4 cull = CurrentCameraView().cullRect;
  collidables_.clear();
  std::vector<GameObject*> dead;
  std::size_t kept = 0;
  for (GameObject* object : objects_) {
    if (!object->alive_) {
      dead.push_back(object);
      continue;
    }
    const glm::vec4 p = object->Position();
    object->onScreen_ = NearView(p.x, p.y, cull);
    // Compacts in place: for alive, dead, alive, the third object moves to index 1 and kept ends
    // at 2. kept never passes the read position, so no unread entry is overwritten.
    objects_[kept++] = object;
    if (!object->onScreen_) continue;
    auto* box = object->Get<SquareCollider>();
    auto* circle = object->Get<CircleCollider>();
    if (box || circle) collidables_.push_back({object, box, circle});
  }
  objects_.resize(kept);
  // Deleted once off the list, so no destructor finds a dead neighbour by id.
  for (GameObject* object : dead) Delete(object);
}

void GameObjectManager::Delete(GameObject* object) {
  if (ObjectPass().deleting) ObjectPass().deleting(*object);
  delete object;
}

// The culling's list stands for every object present then, in list order: only
// on-screen objects with a collider can be tested, and modules are only ever
// appended. Objects appended since come after them and are walked live.
void GameObjectManager::CollideWithOthers(GameObject& a, std::size_t frameCount) {
  SquareCollider* boxA = a.Get<SquareCollider>();
  CircleCollider* circleA = a.Get<CircleCollider>();
  if (!boxA && !circleA) return;
  for (const Collidable& b : collidables_) {
    if (b.object != &a) CollidePair(boxA, circleA, b);
  }
  // The size is read again on every step because OnCollision may append, and indexing survives the
  // vector's reallocation.
  for (std::size_t j = frameCount; j < objects_.size(); ++j) {
    GameObject* b = objects_[j];
    if (b->onScreen_) CollidePair(boxA, circleA, {b, b->Get<SquareCollider>(), b->Get<CircleCollider>()});
  }
}

void GameObjectManager::CollidePair(SquareCollider* boxA, CircleCollider* circleA, const Collidable& b) {
  // Only like shapes meet: a box-only object and a circle-only one never collide, while two
  // objects carrying both can collide twice.
  if (boxA && b.box && boxA->IsColliding(*b.box)) boxA->OnCollision(*b.box);
  if (circleA && b.circle && circleA->Overlaps(*b.circle)) circleA->OnCollision(*b.circle);
}

void GameObjectManager::AddObject(GameObject* object) {
  if (!object) throw EngineException(50, "Game object trying to add to game object manager is null.");
  objects_.push_back(object);
  if (ObjectPass().added) ObjectPass().added(*object);
}

GameObject* GameObjectManager::FindObject(const std::string& name) const {
  for (GameObject* object : objects_) {
    if (object->name_ == name) return object;
  }
  return nullptr;
}

GameObject* GameObjectManager::FindObjectById(std::int32_t id) const {
  if (id == 0) return nullptr;
  for (GameObject* object : objects_) {
    if (object->id_ == id) return object;
  }
  return nullptr;
}

void GameObjectManager::Clear() {
  // Empty the lists first: a destructor that looks an id up finds nothing
  // rather than an object already deleted.
  std::vector<GameObject*> doomed;
  doomed.swap(objects_);
  collidables_.clear();
  if (ObjectPass().cleared) ObjectPass().cleared();
  for (GameObject* object : doomed) delete object;
}

void GameObjectManager::SetDebugColliders(bool on) {
  if (!on) {
    // Goes first because the test reads type_ through the pointer, which must still be live.
    std::erase_if(collidables_, [](const Collidable& c) { return c.object->type_ == ObjectType::Debug; });
    std::vector<GameObject*> overlays;
    std::erase_if(objects_, [&](GameObject* object) {
      if (object->type_ != ObjectType::Debug) return false;
      overlays.push_back(object);
      return true;
    });
    for (GameObject* overlay : overlays) Delete(overlay);
    return;
  }
  if (!overlayBuilder_) return;
  // Fixed before the loop, so the overlays appended below get no overlays of their own.
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    GameObject& target = *objects_[i];
    std::vector<const char*> overlays;
    switch (static_cast<int>(target.type_)) {
      case 0: overlays = {"PlayerCollider", "Circle"}; break;
      case 1:
      case 5: overlays = {"InteractableCollider"}; break;
      case 3: overlays = {"EnemyCollider", "Circle"}; break;
      default: break;
    }
    for (const char* name : overlays) AddObject(overlayBuilder_(name, target));
  }
}

bool FindPlayerPosition(glm::vec4& position) {
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ != ObjectType::PlayerObject) continue;
    // The first player object decides: without a Transform the search ends and position is left
    // untouched.
    if (!object->Get<Transform>()) return false;
    position = object->Position();
    return true;
  }
  return false;
}
