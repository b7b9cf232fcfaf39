/*
 * Turns one spawn record into a placed object, held by a unique_ptr until it is returned so that
 * an exception on the way does not leak it.
 */
#include "gameplay/SpawnInfo.h"

#include <memory>

#include "gameplay/EnemyBehavior.h"
#include "gameplay/NPCObject.h"
#include "gameplay/Scenery.h"

GameObject* SpawnInfo::CreateObject() const {
  std::unique_ptr<GameObject> object;
  if (objectType == 1) {
    object = BuildScenery(objectName);
  } else if (objectType == 3) {
    object = std::make_unique<NPCObject>(objectName);
    if (auto* enemy = object->GetBehavior<EnemyBehavior>()) enemy->nextState_ = EnemyBehavior::kSpawn;
  } else {
    return nullptr;
  }
  object->SetStartPosition(spawnPos);
  return object.release();
}
