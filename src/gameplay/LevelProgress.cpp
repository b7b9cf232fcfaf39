/*
 * Tracks which of a level's spirits have come home and completes the level once all have.
 * LinkKodamas fills kodamas_ from the object list as it stands at the call; the hooks set at the
 * end then drive the rest: a count after the object pass, removal before a deletion and a reset
 * when the list is cleared. The respawn point set when the tree arrives does not depend on that
 * link.
 */
#include "gameplay/LevelProgress.h"

#include <algorithm>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/SceneManager.h"
#include "core/Seams.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/PlayerBehavior.h"
#include "gameplay/PlayerObject.h"

namespace {

constexpr const char* kTreeName = "KodamaTree";
constexpr float kRespawnBelowTree = 1000.0f;

void SetRespawnPoint(GameObject& player, const glm::vec4& point) {
  // Null for a behaviour of another type as well as for none; the new one carries PlayerBehavior's
  // default values, not loaded ones.
  auto* behavior = dynamic_cast<PlayerBehavior*>(player.GetModule(ModuleType::Behavior));
  if (!behavior) {
    behavior = new PlayerBehavior();
    player.AddModule(behavior);
  }
  behavior->respawnPoint_ = point;
}

}  // namespace

LevelProgress* LevelProgress::GetInstance() {
  static LevelProgress progress;
  return &progress;
}

void LevelProgress::LinkKodamas() {
  GameObjectManager* objects = GameObjectManager::GetInstance();
  const GameObject* tree = objects->FindObject(kTreeName);
  for (GameObject* object : objects->objects_) {
    if (object->type_ != ObjectType::NPCObject || !object->NameContains("Kodama")) continue;
    auto* spirit = object->GetBehavior<KodamaBehavior>();
    if (!spirit) continue;
    spirit->tree_ = tree ? tree->id_ : 0;
    kodamas_.push_back(object);
  }
}

void LevelProgress::CountRescued() {
  SceneManager* scenes = SceneManager::GetInstance();
  // Zeroed before the early return, so the count reads 0 on updates after completion.
  rescuedCount_ = 0;
  if (scenes->levelComplete_) return;
  for (const GameObject* spirit : kodamas_) {
    const auto* behavior = spirit->GetBehavior<KodamaBehavior>();
    if (behavior && behavior->rescued_) ++rescuedCount_;
  }
  // With no linked spirits 0 >= 0 holds, so an active gameplay scene completes.
  if (rescuedCount_ >= static_cast<std::int32_t>(kodamas_.size()) && IsGameplaySceneActive()) {
    scenes->levelComplete_ = true;
  }
}

void LevelProgress::ObjectAdded(GameObject& object) {
  if (object.name_ != kTreeName) return;
  if (GameObject* player = FindPlayerObject()) {
    glm::vec4 point = object.Position();
    // A tree at y 1500 gives y 500; x, z and w stay the tree's.
    point.y -= kRespawnBelowTree;
    SetRespawnPoint(*player, point);
  }
}

// Removes every equal pointer, so a spirit linked twice goes completely; one left behind would
// dangle in the next CountRescued.
void LevelProgress::ObjectDeleting(const GameObject& object) { std::erase(kodamas_, &object); }

void LevelProgress::Clear() {
  kodamas_.clear();
  rescuedCount_ = 0;
}

void InstallLevelProgress() {
  ObjectPassHooks& hooks = ObjectPass();
  hooks.afterPass = [] { LevelProgress::GetInstance()->CountRescued(); };
  hooks.added = [](GameObject& object) { LevelProgress::GetInstance()->ObjectAdded(object); };
  hooks.deleting = [](GameObject& object) { LevelProgress::GetInstance()->ObjectDeleting(object); };
  hooks.cleared = [] { LevelProgress::GetInstance()->Clear(); };
}
