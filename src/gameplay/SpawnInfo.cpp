/*
 * Turns a spawn record into a placed game object, held by a unique_ptr until the last line so that
 * an exception during setup does not leak it.
 */
#include "gameplay/SpawnInfo.h"

#include <memory>

#include "core/IObject.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/NPCObject.h"

GameObject* SpawnInfo::CreateObject() const {
  std::unique_ptr<GameObject> object;
  if (objectType == 1) {
    object = std::make_unique<IObject>(objectName);
  } else if (objectType == 3) {
    object = std::make_unique<NPCObject>(objectName);
    if (auto* enemy = object->GetBehavior<EnemyBehavior>()) enemy->nextState_ = EnemyBehavior::kSpawn;
  } else {
    return nullptr;
  }
  object->SetStartPosition(spawnPos);
  return object.release();
}
