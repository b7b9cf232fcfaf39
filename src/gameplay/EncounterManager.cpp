/*
 * Takes encounters from waiting through active to cleared. Each Update drops dead enemies from
 * liveEnemies_, then walks encounters_: a waiting one that contains the player is triggered, and
 * an active one releases its next wave, or is cleared and erased, once the list is empty. That
 * list is shared by all encounters, so the enemies of one also hold back the next wave of another.
 * Barriers and enemies are kept as ids rather than pointers, because the object manager deletes
 * dead objects.
 */
#include "gameplay/EncounterManager.h"

#include <algorithm>
#include <iostream>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/JsonList.h"
#include "core/SoundSystem.h"
#include "gameplay/Difficulty.h"
#include "gameplay/PlayerObject.h"
#include "platform/Random.h"

EncounterManager* EncounterManager::instance_ = nullptr;

namespace {

void SetMusic(const char* parameter, int value) {
  SoundSystem::GetInstance()->setParam("Music", parameter, static_cast<float>(value));
}

bool Inside(const Encounter& e, const glm::vec4& p) {
  return e.lowerLeft_.x <= p.x && p.x <= e.upperRight_.x && e.lowerLeft_.y <= p.y && p.y <= e.upperRight_.y;
}

// An id that no longer resolves is skipped, so barriers or enemies already gone do no harm.
void KillById(std::int32_t id) {
  if (GameObject* object = GameObjectManager::GetInstance()->FindObjectById(id)) object->alive_ = false;
}

}  // namespace

EncounterManager* EncounterManager::GetInstance() {
  if (!instance_) instance_ = new EncounterManager();
  return instance_;
}

void EncounterManager::DestroyInstance() {
  delete instance_;
  // Without this reset the next GetInstance would return the deleted manager instead of building a
  // new one.
  instance_ = nullptr;
}

void EncounterManager::Initialize() { LoadEncounters(kEncountersFile); }

void EncounterManager::LoadEncounters(const std::string& path) { ReadJsonList(path, encounters_); }

bool EncounterManager::AnyActive() const {
  return std::any_of(encounters_.begin(), encounters_.end(), [](const Encounter& e) { return e.active_; });
}

void EncounterManager::Update(float) {
  // Pruning comes first so that a wave whose last enemy has died is seen as finished in this same
  // update.
  PruneLiveEnemies();
  const GameObject* player = FindPlayerObject();
  if (!player) return;  // e.g. the menu after leaving mid-fight: no enemy may spawn without a target
  const glm::vec4 at = player->Position();
  for (std::size_t i = 0; i < encounters_.size();) {
    Encounter& encounter = encounters_[i];
    if (!encounter.active_) {
      // An encounter with no waves is triggered too; a later update finds nothing to release and
      // clears it.
      if (Inside(encounter, at)) Trigger(encounter);
    } else if (liveEnemies_.empty() && !Advance(encounter)) {
      continue;  // erased: the next one now sits at i
    }
    ++i;
  }
}

void EncounterManager::PruneLiveEnemies() {
  GameObjectManager* objects = GameObjectManager::GetInstance();
  liveEnemies_.erase(std::remove_if(liveEnemies_.begin(), liveEnemies_.end(),
                                    [objects](std::int32_t id) {
                                      const GameObject* enemy = objects->FindObjectById(id);
                                      return !enemy || !enemy->alive_;
                                    }),
                     liveEnemies_.end());
}

void EncounterManager::Trigger(Encounter& encounter) {
  std::cout << "Encounter Active\n" << std::flush;
  encounter.active_ = true;
  for (const SpawnInfo& barrier : encounter.barriers_) {
    if (GameObject* object = barrier.CreateObject()) {
      GameObjectManager::GetInstance()->AddObject(object);
      encounter.barrierIds_.push_back(object->id_);
    }
  }
  encounter.SpawnNextWave();
  SoundSystem::GetInstance()->playOneShot("BarrierUp");
  if (encounter.waves_.size() <= 1) {
    SetMusic("LevelStates", 2);
    SetMusic("SmallBattleSelect", Random::Next() % 4);
  } else {
    SetMusic("LevelStates", 3);
    SetMusic("LargeBattleSelection", Random::Next() % 7);
  }
}

bool EncounterManager::Advance(Encounter& encounter) {
  if (!encounter.SpawnNextWave()) {
    Clear(encounter);
    return false;
  }
  // Counts from zero: releasing the second wave makes wavesSpawned_ 2 and sends 1, the third sends
  // 2. Clear puts the parameter back to 0.
  SetMusic("LargeBattleWaves", encounter.wavesSpawned_ - 1);
  if (encounter.wavesSpawned_ > 1) SoundSystem::GetInstance()->playOneShot("WaveComplete");
  return true;
}

void EncounterManager::Clear(Encounter& encounter) {
  encounterCleared_ = true;
  // The barriers must go before the erase below, which destroys the id list along with the
  // encounter.
  for (std::int32_t id : encounter.barrierIds_) KillById(id);
  // The index comes from pointer arithmetic, so the argument must be an element of encounters_ and
  // not a copy. After the erase the reference no longer names this encounter and must not be used.
  encounters_.erase(encounters_.begin() + (&encounter - encounters_.data()));
  SoundSystem* sound = SoundSystem::GetInstance();
  sound->playOneShot("BarrierDown");
  sound->playOneShot("WaveComplete");
  SetMusic("LevelStates", 1);
  SetMusic("OutOfCombatSelect", Random::Next() % 2);
  SetMusic("LargeBattleWaves", 0);
  // Stepped before the loop below, so that objects already present are tuned to the new
  // difficulty.
  StepDifficulty();
  // A copy: tuning an object may not add or remove any, but stay safe if it does.
  const std::vector<GameObject*> objects = GameObjectManager::GetInstance()->objects_;
  for (GameObject* object : objects) ApplyEnemyDifficulty(object);
}

void EncounterManager::KillLiveEnemies() {
  for (std::int32_t id : liveEnemies_) KillById(id);
}

void EncounterManager::ResetEncounters() {
  for (Encounter& encounter : encounters_) {
    if (!encounter.active_) continue;
    encounterCleared_ = false;
    for (std::int32_t id : encounter.barrierIds_) KillById(id);
    // A new trigger appends to this list, so old ids left here would be carried into the next
    // attempt.
    encounter.barrierIds_.clear();
    encounter.wavesSpawned_ = 0;
    encounter.active_ = false;
    KillLiveEnemies();
    liveEnemies_.clear();
  }
  SetMusic("LevelStates", 1);
  SetMusic("OutOfCombatSelect", Random::Next() % 4);
}
