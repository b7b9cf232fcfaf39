/*
 * Loads the level's limits and moves the player back inside them. The clamp belongs after the
 * motion step, since it takes the unlimited coordinate from the position Physics kept from before
 * that step.
 */
#include "gameplay/BoundaryLine.h"

#include "core/GameObject.h"
#include "core/JsonList.h"
#include "core/Physics.h"
#include "core/Transform.h"
#include "gameplay/PlayerObject.h"

std::vector<BoundaryLine> Boundaries;

void LoadBoundaries(const std::string& path) { ReadJsonList(path, Boundaries); }

namespace {

bool Beyond(float value, float limit, bool greaterThan) { return greaterThan ? value > limit : value < limit; }

}  // namespace

void ClampPlayerToBoundaries() {
  GameObject* player = FindPlayerObject();
  Transform* transform = player ? player->Get<Transform>() : nullptr;
  const Physics* physics = player ? player->Get<Physics>() : nullptr;
  if (!transform || !physics) return;
  // A reference, so the assignments below move the player directly.
  glm::vec4& p = transform->position_;
  const glm::vec4 old = physics->oldTranslation_;
  float x = p.x, y = p.y;
  float u = x / 2 + y, v = y - x / 2;
  for (const BoundaryLine& line : Boundaries) {
    const float a = line.asymptote_.x, b = line.asymptote_.y;
    if (line.isometric_) {
      if (a != 0 && Beyond(u, a, line.greaterThan_)) {
        // From the definitions of u and v, x = u - v: a limit of 100 with v = 20 gives x = 80. The
        // v limit below uses y = (u + v) / 2 likewise.
        p.x = a - v;
        p.y = old.y;
        u = a;
      }
      if (b != 0 && Beyond(v, b, line.greaterThan_)) {
        p.x = old.x;
        p.y = (b + u) / 2;
        v = b;
      }
    } else {
      if (a != 0 && Beyond(x, a, line.greaterThan_)) {
        // The locals follow the correction so that later straight lines test the new place. With
        // an upper limit of 500, a player at (520, 80) who came from y = 75 ends at (500, 75).
        p.x = x = a;
        p.y = y = old.y;
      }
      if (b != 0 && Beyond(y, b, line.greaterThan_)) {
        p.x = x = old.x;
        p.y = y = b;
      }
    }
  }
}
