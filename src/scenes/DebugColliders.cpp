#include "scenes/DebugColliders.h"

#include <vector>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "graphics/debug/CircleObject.h"
#include "graphics/debug/DebugObject.h"

namespace {

// One overlay: the object (and module files) it is built as, and whether it
// follows the circle collider rather than the box.
struct Overlay {
  const char* name;
  bool circle;
};

// By object type; 5 is no type the levels give, kept with the scenery.
std::vector<Overlay> OverlaysOf(int type) {
  switch (type) {
    case 0: return {{"PlayerCollider", false}, {"Circle", true}};
    case 1:
    case 5: return {{"InteractableCollider", false}};
    case 3: return {{"EnemyCollider", false}, {"Circle", true}};
    default: return {};
  }
}

GameObject* Build(const Overlay& overlay, GameObject& target) {
  if (overlay.circle) return new CircleObject(overlay.name, &target);
  return new DebugObject(overlay.name, &target);
}

}  // namespace

void SetDebugColliders(bool on) {
  GameObjectManager* manager = GameObjectManager::GetInstance();
  if (!on) {
    manager->DeleteAllOfType(ObjectType::Debug);
    return;
  }
  // Only the objects there before the first overlay get one.
  const std::size_t n = manager->objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    GameObject& target = *manager->objects_[i];
    for (const Overlay& overlay : OverlaysOf(static_cast<int>(target.type_))) {
      manager->AddObject(Build(overlay, target));
    }
  }
}
