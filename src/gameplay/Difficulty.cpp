/*
 * Holds the difficulty values and raises them by a fixed schedule. A step changes the numbers and
 * at times the living player's maximum; enemies get theirs only when ApplyEnemyDifficulty is
 * called on them.
 */
#include "gameplay/Difficulty.h"

#include "core/GameObject.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/PlayerObject.h"
#include "graphics/particles/EmitterManager.h"

// ResetDifficulty repeats these start values, so change both together.
std::int32_t PlayerMaxHP = 3;
std::int32_t BasmuMaxHP = 2;
std::int32_t BasmuAttackDamage = 1;
std::int32_t FlyMaxHP = 1;
std::int32_t FlyAttackDamage = 1;
std::int32_t EncountersCleared = 0;

namespace {

// The tougher of the two steps that alternate with the lighter ones.
void MajorStep() {
  ++PlayerMaxHP;
  ++BasmuMaxHP;
  ++BasmuAttackDamage;
  ++FlyMaxHP;
  ApplyPlayerDifficulty();
}

void Toughen(GameObject& enemy, std::int32_t maxHP, std::int32_t damage) {
  if (auto* health = enemy.Get<Hitpoints>()) {
    health->maxHP_ = maxHP;
    // Adding the full maximum and then clamping heals: 1 hitpoint with a new maximum of 3 gives 4,
    // cut to 3.
    health->currHP_ += maxHP;
    health->Clamp();
  }
  if (auto* behavior = enemy.GetBehavior<EnemyBehavior>()) behavior->attackDamage_ = static_cast<float>(damage);
}

const char* EmbersFor(std::int32_t cleared) {
  if (cleared == 2 || cleared == 3) return "EnemyEmbers1";
  if (cleared == 4 || cleared == 5) return "EnemyEmbers2";
  return nullptr;
}

}  // namespace

void ResetDifficulty() {
  PlayerMaxHP = 3;
  BasmuMaxHP = 2;
  BasmuAttackDamage = 1;
  FlyMaxHP = 1;
  FlyAttackDamage = 1;
  EncountersCleared = 0;
}

void StepDifficulty() {
  // The schedule goes by the count before this clear. After four clears the player has 5
  // hitpoints, a Basmu 6 with damage 3, and a Fly 3 with damage 2; later clears raise only the
  // count.
  const std::int32_t before = EncountersCleared++;
  switch (before) {
    case 0:
      ++BasmuMaxHP;
      break;
    case 1:
    case 3:
      MajorStep();
      break;
    case 2:
      ++BasmuMaxHP;
      ++FlyAttackDamage;
      break;
    default:
      break;
  }
}

void ApplyEnemyDifficulty(GameObject* object) {
  if (!object) return;
  const bool basmu = object->name_ == "Basmu";
  const bool fly = object->name_ == "Fly";
  if (basmu) Toughen(*object, BasmuMaxHP, BasmuAttackDamage);
  if (fly) Toughen(*object, FlyMaxHP, FlyAttackDamage);
  // A dying Basmu keeps what it has; a Fly is relit either way.
  if (!((basmu && object->alive_) || fly)) return;
  // Removed before attaching, so repeated calls do not pile up embers.
  RemoveFirstEmitter(object);
  if (const char* embers = EmbersFor(EncountersCleared)) AttachEmitter(embers, object);
}

void ApplyPlayerDifficulty() {
  GameObject* player = FindPlayerObject();
  if (!player) return;
  if (auto* health = player->Get<Hitpoints>()) health->maxHP_ = PlayerMaxHP;
}
