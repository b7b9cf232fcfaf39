/*
 * Samples the level into 50-unit cells and searches them for walkable routes. Build reads the live
 * objects and boundary lines once into blocked_; FindPath and FreeAt answer from that snapshot, so
 * a barrier that rises or falls counts only after another Build. Points are centres of the
 * player's box, which differ from its object position by the collider's offset. Overlap with boxes
 * is tested in the skewed axes of Iso, while the cells lie square to the world axes.
 */
#include "PathGrid.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "GameView.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/SquareCollider.h"
#include "gameplay/BoundaryLine.h"

namespace {

constexpr float kMargin = 40.0f;         // kept between the box and anything fixed
constexpr float kBoundaryMargin = 60.0f;  // kept inside the level's lines
constexpr float kDefaultHalfExtent = 5000.0f;

// Turns world coordinates into the skewed axes in which the colliders are compared: (100, 50)
// becomes (100, 0), so moving two across and one up changes the first axis alone.
glm::vec2 Iso(glm::vec2 p) { return {p.x / 2.0f + p.y, p.y - p.x / 2.0f}; }

// The same test as the level's clamp: each line keeps one coordinate on one side.
bool InsideLines(glm::vec2 position) {
  for (const BoundaryLine& line : Boundaries) {
    const glm::vec2 q = line.isometric_ ? Iso(position) : position;
    for (int axis = 0; axis < 2; ++axis) {
      const float limit = line.asymptote_[axis];
      // Zero means the line does not bound this axis, so a limit at exactly zero cannot be
      // expressed.
      if (limit == 0.0f) continue;
      // With greaterThan_ set the line is an upper limit: at 1000, anything past 940 is outside.
      // Without it, at -1000, anything below -940 is.
      const float inner = line.greaterThan_ ? limit - kBoundaryMargin : limit + kBoundaryMargin;
      if (line.greaterThan_ ? q[axis] > inner : q[axis] < inner) return false;
    }
  }
  return true;
}

// The level's extent from its straight lines; a default square without them.
void Extent(glm::vec2& low, glm::vec2& high) {
  low = glm::vec2(-kDefaultHalfExtent);
  high = glm::vec2(kDefaultHalfExtent);
  for (const BoundaryLine& line : Boundaries) {
    // Slanted lines give no straight edge to size the grid by; InsideLines still blocks the cells
    // beyond them.
    if (line.isometric_) continue;
    for (int axis = 0; axis < 2; ++axis) {
      const float limit = line.asymptote_[axis];
      if (limit == 0.0f) continue;
      if (line.greaterThan_) high[axis] = limit;
      else low[axis] = limit;
    }
  }
}

}  // namespace

void PathGrid::Build(glm::vec2 avoid, float avoidRadius) {
  const GameObject* player = GameView::Player();
  const auto* playerBox = player ? player->Get<SquareCollider>() : nullptr;
  const glm::vec2 size = playerBox ? glm::vec2(playerBox->width_, playerBox->height_) : glm::vec2(100.0f);
  const glm::vec2 offset = playerBox ? glm::vec2(playerBox->xOffset_, playerBox->yOffset_) : glm::vec2(0.0f);

  std::vector<Box> boxes;
  for (const GameObject* object : GameObjectManager::GetInstance()->objects_) {
    if (object->type_ != ObjectType::IObject || !object->alive_) continue;
    const auto* box = object->Get<SquareCollider>();
    // Movable and disabled boxes are left out, so only what stands fixed and blocks right now
    // shapes the grid.
    if (!box || box->canMove_ || !box->enabled_) continue;
    boxes.push_back({box->Centre(), {box->width_, box->height_}});
  }

  glm::vec2 low, high;
  Extent(low, high);
  origin_ = low + offset;  // the grid holds box centres
  cols_ = static_cast<int>(std::ceil((high.x - low.x) / kCell));
  rows_ = static_cast<int>(std::ceil((high.y - low.y) / kCell));
  blocked_.assign(static_cast<size_t>(cols_ * rows_), 0);
  for (int cy = 0; cy < rows_; ++cy) {
    for (int cx = 0; cx < cols_; ++cx) {
      const glm::vec2 c = CentreOf(cx, cy);
      // c is a box centre, but the lines and the avoid circle are measured from the object's
      // position, hence the offset taken off.
      bool blocked = !InsideLines(c - offset) || glm::length(c - offset - avoid) < avoidRadius;
      const glm::vec2 uv = Iso(c);
      for (const Box& box : boxes) {
        if (blocked) break;
        const glm::vec2 d = glm::abs(uv - Iso(box.centre));
        // Boxes meet when their centres are within half the summed sizes on both axes; widths 100
        // and 200 plus the margin reach 190.
        const glm::vec2 reach = (size + box.size) / 2.0f + kMargin;
        blocked = d.x <= reach.x && d.y <= reach.y;
      }
      blocked_[static_cast<size_t>(Index(cx, cy))] = blocked ? 1 : 0;
    }
  }
}

glm::ivec2 PathGrid::CellOf(glm::vec2 point) const {
  const glm::vec2 rel = (point - origin_) / kCell;
  return {std::clamp(static_cast<int>(std::floor(rel.x)), 0, cols_ - 1),
          std::clamp(static_cast<int>(std::floor(rel.y)), 0, rows_ - 1)};
}

glm::vec2 PathGrid::CentreOf(int cx, int cy) const {
  return origin_ + glm::vec2((static_cast<float>(cx) + 0.5f) * kCell, (static_cast<float>(cy) + 0.5f) * kCell);
}

bool PathGrid::Free(int cx, int cy) const {
  return cx >= 0 && cy >= 0 && cx < cols_ && cy < rows_ && blocked_[static_cast<size_t>(Index(cx, cy))] == 0;
}

bool PathGrid::FreeAt(glm::vec2 point) const {
  // Before the first Build there is no cell to clamp to, so everything counts as free.
  if (cols_ == 0) return true;
  const glm::ivec2 c = CellOf(point);
  return Free(c.x, c.y);
}

int PathGrid::NearestFree(glm::ivec2 cell) const {
  // Searches square rings outwards and stops at the first with a free cell. The pick is nearest
  // within its ring, not overall: a corner of ring 3 (squared distance 18) wins over a straight
  // cell of ring 4 (16).
  for (int radius = 0; radius < std::max(cols_, rows_); ++radius) {
    int best = -1;
    float bestDistance = 0.0f;
    for (int dy = -radius; dy <= radius; ++dy) {
      for (int dx = -radius; dx <= radius; ++dx) {
        if (std::max(std::abs(dx), std::abs(dy)) != radius || !Free(cell.x + dx, cell.y + dy)) continue;
        const float distance = static_cast<float>(dx * dx + dy * dy);
        if (best < 0 || distance < bestDistance) {
          best = Index(cell.x + dx, cell.y + dy);
          bestDistance = distance;
        }
      }
    }
    if (best >= 0) return best;
  }
  return -1;
}

std::vector<glm::vec2> PathGrid::FindPath(glm::vec2 from, glm::vec2 to) const {
  const int start = NearestFree(CellOf(from));
  const int goal = NearestFree(CellOf(to));
  if (start < 0 || goal < 0) return {};
  // Diagonal steps cover the shorter side and straight ones the rest: 5 across and 2 up cost about
  // 5.83. Walls only lengthen a route, so this does not overestimate and the goal's cost is
  // settled once it is popped.
  const auto heuristic = [this, goal](int index) {
    const float dx = static_cast<float>(std::abs(index % cols_ - goal % cols_));
    const float dy = static_cast<float>(std::abs(index / cols_ - goal / cols_));
    return std::max(dx, dy) + 0.41421356f * std::min(dx, dy);
  };
  std::vector<float> cost(blocked_.size(), -1.0f);
  std::vector<int> from_(blocked_.size(), -1);
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[static_cast<size_t>(start)] = 0.0f;
  open.push({heuristic(start), start});
  while (!open.empty()) {
    const int current = open.top().second;
    open.pop();
    if (current == goal) break;
    const int cx = current % cols_, cy = current / cols_;
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || !Free(cx + dx, cy + dy)) continue;
        // No corner cutting: a diagonal step needs both straight neighbours free.
        if (dx != 0 && dy != 0 && (!Free(cx + dx, cy) || !Free(cx, cy + dy))) continue;
        const int next = Index(cx + dx, cy + dy);
        const float step = (dx != 0 && dy != 0) ? 1.41421356f : 1.0f;
        const float nextCost = cost[static_cast<size_t>(current)] + step;
        float& known = cost[static_cast<size_t>(next)];
        // A cheaper route pushes a second entry and leaves the old one queued; when that is popped
        // it reads the current cost and improves nothing.
        if (known >= 0.0f && known <= nextCost) continue;
        known = nextCost;
        from_[static_cast<size_t>(next)] = current;
        open.push({nextCost + heuristic(next), next});
      }
    }
  }
  if (cost[static_cast<size_t>(goal)] < 0.0f) return {};
  std::vector<glm::vec2> path;
  // Among reached cells only the start keeps -1, which ends the walk back. Start and goal in one
  // cell give a single waypoint.
  for (int at = goal; at != -1; at = from_[static_cast<size_t>(at)]) path.push_back(CentreOf(at % cols_, at / cols_));
  std::reverse(path.begin(), path.end());
  return path;
}
