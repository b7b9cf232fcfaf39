/*
 * Builds a fresh list of minimap entries from one pass over the object list, keeping those near a
 * camera view that is read once, so that every object is tested against the same rectangle.
 */
#include "gameplay/MinimapObject.h"

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/SquareCollider.h"
#include "core/ViewLink.h"

namespace {

constexpr std::int32_t kSpirit = 0, kCharacter = 1, kTree = 2, kBarrier = 3;

}  // namespace

std::vector<MinimapObject> GetMinimapObjects() {
  const CameraView camera = CurrentCameraView();
  std::vector<MinimapObject> entries;
  bool treeMet = false;
  auto addIfNear = [&](std::int32_t kind, glm::vec4 p) {
    if (NearView(p.x, p.y, camera.cullRect)) entries.push_back({kind, p});
  };
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ == ObjectType::NPCObject && !object->NameContains("Projectile")) {
      // Only a name that begins with "Kodama" is a spirit here; one holding it further on counts
      // as a character.
      addIfNear(object->name_.rfind("Kodama", 0) == 0 ? kSpirit : kCharacter, BoxCentre(*object));
    } else if (object->type_ == ObjectType::IObject && object->name_ == "KodamaTree" && !treeMet) {
      // Set before the distance test, so a first tree out of view still keeps later ones off the
      // map.
      treeMet = true;
      addIfNear(kTree, object->Position());
    } else if (object->type_ == ObjectType::IObject && object->NameContains("Barrier")) {
      addIfNear(kBarrier, BoxCentre(*object));
    }
  }
  return entries;
}
