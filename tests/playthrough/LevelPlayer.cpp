#include "LevelPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <glm/geometric.hpp>

#include "GameView.h"
#include "PlaythroughLog.h"
#include "Screenshots.h"
#include "ScriptedInput.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/PlayerObject.h"

namespace {

constexpr double kReplanEvery = 1.0;     // seconds
constexpr float kWaypointReach = 60.0f;  // world units
constexpr size_t kLookAhead = 3;         // cells ahead on the path
constexpr double kStuckAfter = 1.0;      // seconds without progress
constexpr float kShotRange = 900.0f;     // a shot flies 1800 units a second for half a second
constexpr float kDashSpeed = 1600.0f;    // a dash carries about 400 units in its quarter second
constexpr double kDashCooldown = 1.1;
constexpr float kAimReach = 700.0f;      // the aim point stays this near, well inside the view
constexpr float kTreeKeepOff = 1500.0f;  // the rescue reach (1000) plus a trailing spirit's lag

const PlayerObject* ThePlayer() { return dynamic_cast<const PlayerObject*>(GameView::Player()); }

// The eight ways the movement keys can walk.
glm::vec2 Compass(int i) {
  const float angle = static_cast<float>(i) * 0.78539816f;
  return {std::cos(angle), std::sin(angle)};
}

int KodamaState(const GameObject& spirit) {
  const auto* behavior = spirit.GetBehavior<KodamaBehavior>();
  return behavior ? behavior->state_ : KodamaBehavior::kIdle;
}

// From the player's position to its box centre.
glm::vec2 BoxOffset() {
  const GameObject* player = GameView::Player();
  const glm::vec4 p = player->Position();
  return GameView::BoxCentre(*player) - glm::vec2(p.x, p.y);
}

// In tow: following, or cowering after it was found.
bool Following(const GameObject& spirit) {
  const int state = KodamaState(spirit);
  return state == KodamaBehavior::kFollow || (state == KodamaBehavior::kCower && GameView::SpiritFound(spirit));
}

std::string Xy(glm::vec2 p) {
  char text[48];
  std::snprintf(text, sizeof text, "(%.0f, %.0f)", p.x, p.y);
  return text;
}

}  // namespace

std::string LevelPlayer::Where() const {
  const GameObject* player = GameView::Player();
  return player ? Xy(GameView::BoxCentre(*player)) : "(no player)";
}

void LevelPlayer::ReleaseAll() {
  if (const PlayerObject* player = ThePlayer()) {
    for (int code : {player->up_, player->down_, player->left_, player->right_, player->shoot_, player->dash_}) {
      input_.SetHeld(code, false);
    }
  }
  path_.clear();
}

void LevelPlayer::Frame(double now, std::string& goal) {
  fightClock_ = now;
  Track();
  const PlayerObject* player = ThePlayer();
  if (!player || !player->inputEnabled_) {
    goal = "the guardian to take the keys";
    return;
  }
  if (GameView::PlayerDead()) {
    Move({0.0f, 0.0f});
    goal = "the guardian to come back to life";
    return;
  }
  if (!GameView::Enemies().empty() || GameView::EncounterActive()) {
    Fight(now, goal);
  } else {
    Explore(now, goal);
  }
}

void LevelPlayer::Track() {
  const bool active = GameView::EncounterActive();
  const int left = GameView::EncountersLeft();
  if (active && !wasActive_) {
    ++fights_;
    fightShot_ = false;
    fightStart_ = fightClock_;
    fightGridTime_ = -1e9;
    PlaythroughLog("fight " + std::to_string(fights_) + " begins, guardian at " + Where());
  }
  if (lastEncountersLeft_ >= 0 && left < lastEncountersLeft_) {
    clears_ += lastEncountersLeft_ - left;
    PlaythroughLog("encounter cleared, " + std::to_string(left) + " left");
  }
  wasActive_ = active;
  lastEncountersLeft_ = left;
  const bool outside = !ArenaNote().empty();
  if (outside && !outsideArena_) PlaythroughLog("the guardian got out of the arena: " + Status() + ArenaNote());
  outsideArena_ = outside;

  for (const GameObject* spirit : GameView::Spirits()) {
    if (GameView::SpiritFound(*spirit) && std::find(found_.begin(), found_.end(), spirit->name_) == found_.end()) {
      found_.push_back(spirit->name_);
      PlaythroughLog("found " + spirit->name_ + " at " + Where());
    }
  }
  const int rescued = GameView::RescuedCount();
  if (rescued > lastRescued_) {
    rescues_ += rescued - lastRescued_;
    PlaythroughLog("rescued " + std::to_string(rescued) + " of " + std::to_string(GameView::Spirits().size()) +
                   " spirits");
  }
  lastRescued_ = rescued;

  const bool dead = GameView::PlayerDead();
  if (dead && !wasDead_) {
    ++deaths_;
    PlaythroughLog("the guardian fell at " + Where());
  }
  wasDead_ = dead;
  const int hp = GameView::PlayerHp();
  hurt_ = hp < lastHp_;
  lastHp_ = hp;
}

// The spirit to fetch next, or the one being led home (leading set), or none.
GameObject* LevelPlayer::NextSpirit(bool& leading) const {
  leading = false;
  const GameObject* player = GameView::Player();
  const glm::vec2 at = GameView::BoxCentre(*player);
  GameObject* nearest = nullptr;
  float best = 0.0f;
  for (GameObject* spirit : GameView::Spirits()) {
    if (GameView::SpiritRescued(*spirit)) continue;
    if (Following(*spirit)) {
      leading = true;
      return spirit;
    }
    const float distance = glm::length(GameView::BoxCentre(*spirit) - at);
    if (!nearest || distance < best) {
      nearest = spirit;
      best = distance;
    }
  }
  return nearest;
}

void LevelPlayer::Explore(double now, std::string& goal) {
  bool leading = false;
  GameObject* spirit = NextSpirit(leading);
  const GameObject* tree = GameView::Tree();
  if (!spirit) {
    Move({0.0f, 0.0f});
    goal = "the level to end with every spirit rescued";
    return;
  }
  // The last rescue ends the level, so every encounter is fought first.
  const auto encounter = GameView::NearestEncounter(GameView::BoxCentre(*GameView::Player()));
  if (encounter) {
    goal = "enter the encounter at " + Xy(*encounter);
    WalkTo(now, *encounter + BoxOffset());
  } else if (leading && tree) {
    goal = "lead " + spirit->name_ + " to the tree";
    WalkTo(now, GameView::BoxCentre(*tree));
  } else {
    goal = "reach " + spirit->name_ + " at " + Xy(GameView::BoxCentre(*spirit));
    WalkTo(now, GameView::BoxCentre(*spirit));
  }
  // Aim where the guardian walks, as a player would look ahead.
  if (!path_.empty()) AimAt(path_[std::min(pathIndex_ + kLookAhead, path_.size() - 1)]);
}

void LevelPlayer::BuildGrid() {
  // Spirits found early tag along; while encounters remain none may come near
  // enough to the tree to be rescued, or the level would end too soon.
  bool inTow = false;
  for (const GameObject* spirit : GameView::Spirits()) inTow = inTow || (!GameView::SpiritRescued(*spirit) && Following(*spirit));
  const GameObject* tree = GameView::Tree();
  if (inTow && tree && GameView::EncountersLeft() > 0) {
    const glm::vec4 p = tree->Position();
    grid_.Build({p.x, p.y}, kTreeKeepOff);
  } else {
    grid_.Build();
  }
}

void LevelPlayer::WalkTo(double now, glm::vec2 target) {
  const glm::vec2 at = GameView::BoxCentre(*GameView::Player());
  if (now - planTime_ > kReplanEvery || glm::length(target - pathGoal_) > 100.0f || pathIndex_ >= path_.size()) {
    BuildGrid();
    path_ = grid_.FindPath(at, target);
    pathIndex_ = 0;
    pathGoal_ = target;
    planTime_ = now;
  }
  // Stuck against something the grid does not know: step aside for a moment.
  if (glm::length(at - lastProgressPos_) > 40.0f) {
    lastProgressPos_ = at;
    lastProgressTime_ = now;
  } else if (now - lastProgressTime_ > kStuckAfter && now > sidestepUntil_) {
    sidestep_ = Compass(static_cast<int>(now * 7.0) % 8);
    sidestepUntil_ = now + 0.4;
    lastProgressTime_ = now;
    planTime_ = -1e9;
  }
  if (now < sidestepUntil_) {
    Move(sidestep_);
    return;
  }
  while (pathIndex_ < path_.size() && glm::length(path_[pathIndex_] - at) < kWaypointReach) ++pathIndex_;
  if (pathIndex_ >= path_.size()) {
    Move(glm::length(target - at) > 20.0f ? target - at : glm::vec2(0.0f));
    return;
  }
  Move(path_[std::min(pathIndex_ + kLookAhead, path_.size() - 1)] - at);
}

void LevelPlayer::Move(glm::vec2 direction) {
  const PlayerObject* player = ThePlayer();
  if (!player) return;
  bool up = false, down = false, left = false, right = false;
  if (glm::length(direction) > 1e-3f) {
    const glm::vec2 n = glm::normalize(direction);
    int best = 0;
    for (int i = 1; i < 8; ++i) {
      if (glm::dot(Compass(i), n) > glm::dot(Compass(best), n)) best = i;
    }
    const glm::vec2 c = Compass(best);
    right = c.x > 0.3f;
    left = c.x < -0.3f;
    up = c.y > 0.3f;
    down = c.y < -0.3f;
  }
  input_.SetHeld(player->up_, up);
  input_.SetHeld(player->down_, down);
  input_.SetHeld(player->left_, left);
  input_.SetHeld(player->right_, right);
}

void LevelPlayer::AimAt(glm::vec2 world) {
  const glm::vec2 at = GameView::BoxCentre(*GameView::Player());
  const glm::vec2 d = world - at;
  const float length = glm::length(d);
  const glm::vec2 point = length > kAimReach ? at + d / length * kAimReach : world;
  const glm::ivec2 pixel = GameView::WorldToPixel(point);
  input_.MoveMouse(pixel.x, pixel.y);
}

namespace {

glm::vec2 VelocityOf(const GameObject& object) {
  const auto* physics = object.Get<Physics>();
  return physics ? glm::vec2(physics->velocity_.x, physics->velocity_.y) : glm::vec2(0.0f);
}

int EnemyState(const GameObject& enemy) {
  const auto* behavior = enemy.GetBehavior<EnemyBehavior>();
  return behavior ? behavior->state_ : EnemyBehavior::kChoose;
}

// The enemies that can still fight, and every enemy shot in flight.
std::vector<Threat> Threats(glm::vec2 player) {
  std::vector<Threat> threats;
  for (const GameObject* enemy : GameView::Enemies()) {
    if (EnemyState(*enemy) == EnemyBehavior::kDeath) continue;
    const glm::vec2 at = GameView::BoxCentre(*enemy);
    glm::vec2 velocity = VelocityOf(*enemy);
    // Winding up: about to charge straight at the guardian.
    if (EnemyState(*enemy) == EnemyBehavior::kAnticipation && glm::length(player - at) > 1.0f) {
      velocity = glm::normalize(player - at) * 900.0f;
    }
    threats.push_back({at, velocity, 190.0f});
  }
  for (const GameObject* shot : GameView::EnemyShots()) threats.push_back({GameView::BoxCentre(*shot), VelocityOf(*shot), 120.0f});
  return threats;
}

}  // namespace

void LevelPlayer::Fight(double now, std::string& goal) {
  const PlayerObject* player = ThePlayer();
  const glm::vec2 at = GameView::BoxCentre(*player);
  const std::vector<GameObject*> enemies = GameView::Enemies();
  goal = "fight " + std::to_string(fights_) + " to be cleared (" + std::to_string(enemies.size()) + " enemies)";
  // The target: the nearest enemy that can be hurt, a shooter before a walker at equal reach.
  const GameObject* target = nullptr;
  float distance = 0.0f;
  for (const GameObject* enemy : enemies) {
    const int state = EnemyState(*enemy);
    if (state == EnemyBehavior::kDeath || state == EnemyBehavior::kSpawn) continue;
    const float d = glm::length(GameView::BoxCentre(*enemy) - at) * (enemy->name_ == "Fly" ? 0.8f : 1.0f);
    if (!target || d < distance) {
      target = enemy;
      distance = d;
    }
  }
  if (target && !fightShot_ && target->onScreen_ && now - fightStart_ > 1.0) {
    fightShot_ = true;
    shots_.Take("fight");
  }
  if (now - fightGridTime_ > 0.5) {
    grid_.Build();  // the barriers stand now
    fightGridTime_ = now;
  }

  const std::vector<Threat> threats = Threats(at);
  float clearance = 0.0f;
  const glm::vec2 way = SafestWay(at, threats, 700.0f, clearance);
  // Dash out of reach when something is about to hit, the mouse aiming the dash.
  if ((hurt_ || clearance < 0.0f) && now - lastDash_ > kDashCooldown && !input_.Busy()) {
    float dashClearance = 0.0f;
    const glm::vec2 escape = SafestWay(at, threats, kDashSpeed, dashClearance);
    if (glm::length(escape) > 0.0f && dashClearance > clearance) {
      AimAt(at + escape * 400.0f);
      input_.Tap(player->dash_);
      lastDash_ = now;
      dashAimUntil_ = now + 0.1;
      ++dashes_;
    }
  }
  // Out of reach of a shot and nothing close: close in along a path, as around a barrier.
  if (target && distance > kShotRange && clearance > 150.0f) {
    WalkTo(now, GameView::BoxCentre(*target));
  } else {
    Move(way);
  }
  if (now < dashAimUntil_ || !target) return;

  AimAt(GameView::BoxCentre(*target));
  if (distance < kShotRange && now - lastShot_ > 0.15 && !input_.Busy()) {
    input_.Tap(player->shoot_);
    lastShot_ = now;
    ++shots_fired_;
  }
}

// Of standing still and sixteen ways at `speed`, the one that keeps the most
// room between the guardian and every threat over the next half second, on
// free ground, leaning towards open ground; `clearance` gets that room (below
// 0: a hit is coming).
glm::vec2 LevelPlayer::SafestWay(glm::vec2 at, const std::vector<Threat>& threats, float speed,
                                 float& clearance) const {
  glm::vec2 best(0.0f);
  float bestScore = -1e9f;
  clearance = -1e9f;
  for (int i = -1; i < 16; ++i) {
    const float angle = static_cast<float>(i) * 0.39269908f;
    const glm::vec2 way = i < 0 ? glm::vec2(0.0f) : glm::vec2(std::cos(angle), std::sin(angle));
    float nearest = 1e9f;
    bool free = true;
    for (int k = 1; k <= 5 && free; ++k) {
      const float t = 0.1f * static_cast<float>(k);
      const glm::vec2 p = at + way * std::min(speed * t, speed * 0.25f + 175.0f * (t - 0.25f) * (speed > 700.0f));
      free = grid_.FreeAt(p);
      for (const Threat& threat : threats) nearest = std::min(nearest, glm::length(threat.at + threat.velocity * t - p) - threat.reach);
    }
    if (!free) continue;
    float room = 0.0f;  // free ground beyond, so the guardian is not cornered
    for (float step = 50.0f; step <= 300.0f && grid_.FreeAt(at + way * (speed * 0.5f + step)); step += 50.0f) room += 50.0f;
    const float score = std::min(nearest, 500.0f) + room * 0.4f - (i < 0 ? 40.0f : 0.0f);
    if (score > bestScore) {
      bestScore = score;
      best = way;
      clearance = nearest;
    }
  }
  return best;
}

std::string LevelPlayer::Status() const {
  std::string enemies;
  for (const GameObject* enemy : GameView::Enemies()) {
    enemies += " " + enemy->name_ + "#" + std::to_string(EnemyState(*enemy)) + Xy(GameView::BoxCentre(*enemy));
  }
  return "guardian at " + Where() + ", hp " + std::to_string(GameView::PlayerHp()) + ", enemies" +
         (enemies.empty() ? std::string(" none") : enemies);
}

std::string LevelPlayer::ArenaNote() const {
  const GameObject* player = GameView::Player();
  const std::string arena = player ? GameView::ArenaLeftBehind(GameView::BoxCentre(*player)) : "";
  return arena.empty() ? "" : ", OUTSIDE the arena of " + arena;
}

void LevelPlayer::PrintSummary() const {
  PlaythroughLog("fights " + std::to_string(fights_) + ", cleared " + std::to_string(clears_) + ", rescued " +
                 std::to_string(rescues_) + ", deaths " + std::to_string(deaths_) + ", shots " +
                 std::to_string(shots_fired_) + ", dashes " + std::to_string(dashes_));
}
