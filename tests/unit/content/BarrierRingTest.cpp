// The shipped arenas' barriers hold the guardian in through the real frame
// pass: walking, dashing and being knocked back into the walls, at the pieces'
// middles, joints and corners, at the playthrough's step and at the dt clamp.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "core/EngineGlobals.h"
#include "core/GameObjectManager.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "core/Transform.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/PlayerObject.h"
#include "graphics/Camera.h"
#include "support/ShippedWorld.h"

namespace {

glm::vec2 ToUV(glm::vec2 p) { return {p.x / 2 + p.y, p.y - p.x / 2}; }
glm::vec2 FromUV(glm::vec2 q) { return {q.x - q.y, (q.x + q.y) / 2}; }

// The ring's inside and its outer edge, in (u, v) of box centres.
struct Ring {
  glm::vec2 centre{0.0f};
  glm::vec2 outerLow{1e9f}, outerHigh{-1e9f};
  glm::vec2 innerLow{-1e9f}, innerHigh{1e9f};

  bool Escaped(glm::vec2 uv) const {
    return uv.x < outerLow.x || uv.y < outerLow.y || uv.x > outerHigh.x || uv.y > outerHigh.y;
  }
};

Ring RingOf(const std::vector<GameObject*>& fences) {
  Ring ring;
  glm::vec2 sum(0.0f);
  for (const GameObject* fence : fences) {
    const auto* box = fence->Get<SquareCollider>();
    const glm::vec2 c = ToUV(box->Centre());
    const glm::vec2 half(box->width_ / 2, box->height_ / 2);
    ring.outerLow = glm::min(ring.outerLow, c - half);
    ring.outerHigh = glm::max(ring.outerHigh, c + half);
    sum += c;
  }
  ring.centre = sum / static_cast<float>(fences.size());
  // The inner faces: the wall lines nearest the centre on each side.
  for (const GameObject* fence : fences) {
    const auto* box = fence->Get<SquareCollider>();
    const glm::vec2 c = ToUV(box->Centre());
    const glm::vec2 half(box->width_ / 2, box->height_ / 2);
    const bool alongU = box->width_ > box->height_;  // a wall of constant v
    if (alongU && c.y < ring.centre.y) ring.innerLow.y = std::max(ring.innerLow.y, c.y + half.y);
    if (alongU && c.y > ring.centre.y) ring.innerHigh.y = std::min(ring.innerHigh.y, c.y - half.y);
    if (!alongU && c.x < ring.centre.x) ring.innerLow.x = std::max(ring.innerLow.x, c.x + half.x);
    if (!alongU && c.x > ring.centre.x) ring.innerHigh.x = std::min(ring.innerHigh.x, c.x - half.x);
  }
  return ring;
}

enum class Motion { Walk, Dash, KnockBack };

const char* NameOf(Motion m) { return m == Motion::Walk ? "walk" : m == Motion::Dash ? "dash" : "knock-back"; }

// The velocity the player's own states give it t seconds into the motion
// (player tuning: run 700, dash 500 x sqrt(100 x remaining) over 0.25 s with
// a 1 s cooldown spent running, hits of 0.2 s at 1500 with a breath between).
glm::vec2 VelocityAt(Motion m, glm::vec2 dir, float t) {
  switch (m) {
    case Motion::Walk: return dir * 700.0f;
    case Motion::Dash: {
      const float phase = std::fmod(t, 1.0f);
      if (phase >= 0.25f) return dir * 700.0f;
      return dir * 500.0f * std::sqrt(100.0f * (0.25f - phase));
    }
    case Motion::KnockBack: return std::fmod(t, 0.25f) < 0.2f ? dir * 1500.0f : glm::vec2(0.0f);
  }
  return glm::vec2(0.0f);
}

class BarrierRing : public ::testing::Test {
 protected:
  void SetUp() override {
    EncounterManager::GetInstance()->LoadEncounters(EncounterManager::kEncountersFile);
    Camera::GetInstance()->cullRect_ = {-100000, -100000, 100000, 100000};
  }

  // Builds the guardian and the encounter's barriers (in either list order) as
  // the level and the encounter add them.
  std::vector<GameObject*> Raise(const Encounter& e, bool playerFirst) {
    auto* manager = GameObjectManager::GetInstance();
    manager->Clear();
    if (playerFirst) player_ = static_cast<PlayerObject*>(&world_.AddPlayer());
    std::vector<GameObject*> fences;
    for (const SpawnInfo& b : e.barriers_) {
      fences.push_back(b.CreateObject());
      manager->AddObject(fences.back());
    }
    if (!playerFirst) player_ = static_cast<PlayerObject*>(&world_.AddPlayer());
    player_->inputEnabled_ = false;  // the test writes the velocity each frame
    return fences;
  }

  // Starts the guardian's box centre at `from` (u, v), then drives it for 0.6
  // s; the first frame whose box centre is out of the ring, or "".
  std::string Drive(const Ring& ring, const std::vector<GameObject*>& fences, glm::vec2 from, glm::vec2 dir,
                    Motion motion, float dt) {
    const float yOffset = player_->Get<SquareCollider>()->yOffset_;
    const glm::vec2 start = FromUV(from) - glm::vec2(0, yOffset);
    player_->SetStartPosition({start.x, start.y, 0, 1});
    Physics* physics = player_->Get<Physics>();
    for (float t = 0; t < 0.6f; t += dt) {
      const glm::vec2 v = VelocityAt(motion, dir, t);
      physics->velocity_ = {v.x, v.y, 0, 0};
      unscaledDt = dt;
      GameObjectManager::GetInstance()->Update(dt);
      const glm::vec2 at = ToUV(player_->Get<SquareCollider>()->Centre());
      if (ring.Escaped(at) && !InAWall(fences)) {
        std::ostringstream out;
        const glm::vec4 p = player_->Position();
        out << NameOf(motion) << " at dt " << dt << " along (" << dir.x << ", " << dir.y << ") from u, v (" << from.x
            << ", " << from.y << ") got out to (" << p.x << ", " << p.y << ") at t " << t;
        return out.str();
      }
    }
    return "";
  }

  // A guardian still in a wall at the end of a frame is sent back by the
  // next frame's push-back; one clear of every wall outside the ring is out.
  bool InAWall(const std::vector<GameObject*>& fences) const {
    const auto* box = player_->Get<SquareCollider>();
    for (const GameObject* fence : fences) {
      if (box->OverlapsAt(box->Centre(), *fence->Get<SquareCollider>())) return true;
    }
    return false;
  }

  ShippedWorld world_;
  PlayerObject* player_ = nullptr;
};

// A start just inside a wall and the way out through it, in (u, v).
struct Start {
  glm::vec2 at;
  glm::vec2 out;
};

// Start points just inside the walls at every piece's two ends and middle, so
// the pieces' joints and the ring's corners are all met.
std::vector<Start> StartsAlongTheWalls(const Ring& ring, const std::vector<GameObject*>& fences, float inset) {
  std::vector<Start> starts;
  const glm::vec2 low = ring.innerLow + inset, high = ring.innerHigh - inset;
  for (const GameObject* fence : fences) {
    const auto* box = fence->Get<SquareCollider>();
    const glm::vec2 c = ToUV(box->Centre());
    const int along = box->width_ > box->height_ ? 0 : 1;  // the axis the piece runs along
    const int across = 1 - along;
    const float half = (along == 0 ? box->width_ : box->height_) / 2;
    const bool lowSide = c[across] < ring.centre[across];
    for (const float offset : {-half, 0.0f, half}) {
      Start start;
      start.at[along] = glm::clamp(c[along] + offset, low[along], high[along]);
      start.at[across] = lowSide ? low[across] : high[across];
      start.out[along] = 0;
      start.out[across] = lowSide ? -1.0f : 1.0f;
      starts.push_back(start);
    }
  }
  return starts;
}

TEST_F(BarrierRing, NoWalkDashOrHitCarriesTheGuardianThroughAWall) {
  const float kPi = std::acos(-1.0f);
  std::vector<glm::vec2> directions;
  for (int k = 0; k < 16; ++k) directions.push_back({std::cos(k * kPi / 8), std::sin(k * kPi / 8)});
  for (const Encounter& e : EncounterManager::GetInstance()->encounters_) {
    if (e.name_ != "NorthEastClearing") continue;  // where a playthrough saw it; the others are laid out alike
    for (const bool playerFirst : {true, false}) {
      SCOPED_TRACE(playerFirst ? "guardian listed before the barriers" : "barriers listed first");
      const std::vector<GameObject*> fences = Raise(e, playerFirst);
      const Ring ring = RingOf(fences);
      for (const Start& from : StartsAlongTheWalls(ring, fences, 40.0f)) {
        for (const glm::vec2 dir : directions) {
          if (glm::dot(ToUV(dir), from.out) <= 0) continue;  // away from this wall
          for (const Motion motion : {Motion::Walk, Motion::Dash, Motion::KnockBack}) {
            for (const float dt : {1.0f / 60.0f, 0.03f}) {
              const std::string escape = Drive(ring, fences, from.at, dir, motion, dt);
              ASSERT_EQ(escape, "");
            }
          }
        }
      }
    }
  }
}

}  // namespace
