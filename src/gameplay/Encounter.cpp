/*
 * Releases an encounter's waves in order, handing each built enemy to the object manager and its
 * id to the EncounterManager's live list.
 */
#include "gameplay/Encounter.h"

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"

bool Encounter::SpawnNextWave() {
  if (wavesSpawned_ < 0 || static_cast<std::size_t>(wavesSpawned_) >= waves_.size()) return false;
  for (const SpawnInfo& entry : waves_[static_cast<std::size_t>(wavesSpawned_)]) {
    GameObject* enemy = entry.CreateObject();
    if (!enemy) continue;
    ApplyEnemyDifficulty(enemy);
    GameObjectManager::GetInstance()->AddObject(enemy);
    EncounterManager::GetInstance()->liveEnemies_.push_back(enemy->id_);
  }
  // The wave counts as released even when none of its entries built an object.
  ++wavesSpawned_;
  return true;
}
