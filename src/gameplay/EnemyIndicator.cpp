#include "gameplay/EnemyIndicator.h"

#include <cmath>
#include <string>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "core/TimerModule.h"
#include "gameplay/EnemyBehavior.h"
#include "graphics/animation/GraphicsModule.h"

namespace {

// The arrow angle of a compass facing, in steps of 0.785375; 0 for anything else.
float FacingAngle(const std::string& facing) {
  static const struct {
    const char* facing;
    float angle;
  } kAngles[] = {{"E", 0.0f},        {"NE", 0.785375f}, {"N", 1.57075f},    {"NW", 2.3561249f},
                 {"W", 3.1415f},     {"SW", 3.926875f}, {"S", 4.7122498f},  {"SE", 5.497625f}};
  for (const auto& entry : kAngles) {
    if (facing == entry.facing) return entry.angle;
  }
  return 0.0f;
}

// Along the velocity when it has both components, else along the facing.
float IndicatorAngle(const GameObject& object) {
  const Physics* physics = object.Get<Physics>();
  const glm::vec4 v = physics ? physics->velocity_ : glm::vec4(0.0f);
  if (v.x != 0.0f && v.y != 0.0f) return std::atan2(v.y, v.x);
  const GraphicsModule* graphics = object.Get<GraphicsModule>();
  return graphics ? FacingAngle(graphics->previousFacing_) : 0.0f;
}

// Names of characters that never attack: the spirits, the projectiles, the elder.
bool NeverAttacks(const std::string& name) { return name[0] == 'K' || name[0] == 'P' || name[0] == 'E'; }

// Shown while the enemy winds up, charges or shoots; fading in over the wind-up's last half second.
bool EnemyIndicatorOf(const GameObject& object, EnemyIndicator& entry) {
  const auto* enemy = object.GetBehavior<EnemyBehavior>();
  if (!enemy) return false;
  const int state = enemy->state_;
  if (state != EnemyBehavior::kCharge && state != EnemyBehavior::kShoot && state != EnemyBehavior::kAnticipation) {
    return false;
  }
  entry.position_ = BoxCentre(object);
  entry.angle_ = IndicatorAngle(object);
  entry.alpha_ = 1.0f;
  if (state == EnemyBehavior::kAnticipation) {
    TimerModule* timers = object.Get<TimerModule>();
    const float left = timers ? timers->Remaining(enemy->stateTimer_) : -1.0f;
    entry.alpha_ = (0.5f - left) * 2.0f;
  }
  return true;
}

}  // namespace

std::vector<EnemyIndicator> GetEnemyIndicators() {
  std::vector<EnemyIndicator> entries;
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ != ObjectType::NPCObject || object->name_.empty() || NeverAttacks(object->name_)) continue;
    EnemyIndicator entry;
    if (EnemyIndicatorOf(*object, entry)) entries.push_back(entry);
  }
  return entries;
}
