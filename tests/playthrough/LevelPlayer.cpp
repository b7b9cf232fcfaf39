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
#include "gameplay/KodamaBehavior.h"
#include "gameplay/PlayerObject.h"

namespace {

constexpr double kReplanEvery = 1.0;     // seconds
constexpr float kWaypointReach = 60.0f;  // world units
constexpr size_t kLookAhead = 3;         // cells ahead on the path
constexpr double kStuckAfter = 1.0;      // seconds without progress
constexpr float kShotRange = 1500.0f;
constexpr float kAimReach = 700.0f;      // the aim point stays this near, well inside the view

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
  Track(now);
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

// Counts what happened since the last frame and says so.
void LevelPlayer::Track(double now) {
  const bool active = GameView::EncounterActive();
  const int left = GameView::EncountersLeft();
  if (active && !wasActive_) {
    ++fights_;
    fightShot_ = false;
    PlaythroughLog("fight " + std::to_string(fights_) + " begins, guardian at " + Where());
  }
  if (lastEncountersLeft_ >= 0 && left < lastEncountersLeft_) {
    clears_ += lastEncountersLeft_ - left;
    PlaythroughLog("encounter cleared, " + std::to_string(left) + " left");
  }
  wasActive_ = active;
  lastEncountersLeft_ = left;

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
  (void)now;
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
    const int state = KodamaState(*spirit);
    if (state == KodamaBehavior::kFollow || (state == KodamaBehavior::kCower && GameView::SpiritFound(*spirit))) {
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
  if (leading && tree) {
    goal = "lead " + spirit->name_ + " to the tree";
    WalkTo(now, GameView::BoxCentre(*tree));
  } else {
    goal = "reach " + spirit->name_ + " at " + Xy(GameView::BoxCentre(*spirit));
    WalkTo(now, GameView::BoxCentre(*spirit));
  }
  // Aim where the guardian walks, as a player would look ahead.
  if (!path_.empty()) AimAt(path_[std::min(pathIndex_ + kLookAhead, path_.size() - 1)]);
}

void LevelPlayer::WalkTo(double now, glm::vec2 target) {
  const glm::vec2 at = GameView::BoxCentre(*GameView::Player());
  if (now - planTime_ > kReplanEvery || glm::length(target - pathGoal_) > 100.0f || pathIndex_ >= path_.size()) {
    grid_.Build();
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

void LevelPlayer::Fight(double now, std::string& goal) {
  const PlayerObject* player = ThePlayer();
  const glm::vec2 at = GameView::BoxCentre(*player);
  const std::vector<GameObject*> enemies = GameView::Enemies();
  goal = "fight " + std::to_string(fights_) + " to be cleared (" + std::to_string(enemies.size()) + " enemies)";
  const GameObject* target = nullptr;
  float distance = 0.0f;
  for (const GameObject* enemy : enemies) {
    const float d = glm::length(GameView::BoxCentre(*enemy) - at);
    if (!target || d < distance) {
      target = enemy;
      distance = d;
    }
  }
  if (!target) {
    Move({0.0f, 0.0f});  // the next wave is on its way
    return;
  }
  if (!fightShot_ && target->onScreen_) {
    fightShot_ = true;
    shots_.Take("fight");
  }
  const glm::vec2 enemyAt = GameView::BoxCentre(*target);
  const glm::vec2 toEnemy = distance > 1e-3f ? (enemyAt - at) / distance : glm::vec2(1.0f, 0.0f);

  // Keep a distance: back off from the close, close in on the far, circle between.
  const bool basmu = target->name_ == "Basmu";
  const float nearLimit = basmu ? 650.0f : 450.0f, farLimit = basmu ? 1000.0f : 800.0f;
  if (now > strafeFlip_) {
    strafeSide_ = -strafeSide_;
    strafeFlip_ = now + 2.0;
  }
  glm::vec2 want = glm::vec2(-toEnemy.y, toEnemy.x) * strafeSide_;
  if (distance < nearLimit) want = -toEnemy + want * 0.5f;
  else if (distance > farLimit) want = toEnemy + want * 0.3f;
  for (const GameObject* enemy : enemies) {
    const glm::vec2 away = at - GameView::BoxCentre(*enemy);
    const float d = glm::length(away);
    if (enemy != target && d > 1e-3f && d < 500.0f) want += away / d * (500.0f - d) / 500.0f;
  }

  // Only ways that stay on free ground (inside the barriers) count.
  grid_.Build();
  glm::vec2 chosen(0.0f);
  float bestScore = -1e9f;
  const glm::vec2 wantDir = glm::length(want) > 1e-3f ? glm::normalize(want) : glm::vec2(0.0f);
  for (int i = 0; i < 8; ++i) {
    const glm::vec2 c = Compass(i);
    if (!grid_.FreeAt(at + c * 120.0f)) continue;
    const float score = glm::dot(c, wantDir);
    if (score > bestScore) {
      bestScore = score;
      chosen = c;
    }
  }

  // Hurt: dash away towards the freest side, aiming the dash with the mouse.
  if (hurt_ && now > dashAimUntil_) {
    const glm::vec2 away = glm::length(chosen) > 0 ? chosen : -toEnemy;
    AimAt(at + away * 400.0f);
    input_.Tap(player->dash_);
    dashAimUntil_ = now + 0.1;
    ++dashes_;
  }
  Move(chosen);
  if (now < dashAimUntil_) return;

  AimAt(enemyAt);
  if (distance < kShotRange && now - lastShot_ > 0.15 && !input_.Busy()) {
    input_.Tap(player->shoot_);
    lastShot_ = now;
    ++shots_fired_;
  }
}

void LevelPlayer::PrintSummary() const {
  PlaythroughLog("fights " + std::to_string(fights_) + ", cleared " + std::to_string(clears_) + ", rescued " +
                 std::to_string(rescues_) + ", deaths " + std::to_string(deaths_) + ", shots " +
                 std::to_string(shots_fired_) + ", dashes " + std::to_string(dashes_));
}
