/*
 * Finds the floor material under the player by testing the loaded regions in file order, so where
 * regions overlap the earlier one wins.
 */
#include "gameplay/FloorMaterial.h"

#include "core/GameObject.h"
#include "core/JsonList.h"
#include "core/SquareCollider.h"
#include "gameplay/PlayerObject.h"

std::vector<FloorMaterial> FloorMaterials;

void LoadFloorMaterials(const std::string& path) { ReadJsonList(path, FloorMaterials); }

namespace {

bool Holds(const FloorMaterial& region, glm::vec2 p) {
  // Maps the point into the region's skewed axes before the test: (200, 50) becomes (150, -50).
  if (region.isometric_) p = {p.x / 2 + p.y, p.y - p.x / 2};
  // The region's y runs from upperRight_.y up to lowerLeft_.y.
  return region.lowerLeft_.x < p.x && p.x < region.upperRight_.x && region.upperRight_.y < p.y &&
         p.y < region.lowerLeft_.y;
}

}  // namespace

int GetFloorMaterialAtPlayer() {
  const GameObject* player = FindPlayerObject();
  if (!player) return 0;
  glm::vec2 centre(player->Position());
  // Without a SquareCollider the player's position is used.
  if (const SquareCollider* box = player->Get<SquareCollider>()) centre = box->Centre();
  for (const FloorMaterial& region : FloorMaterials) {
    if (Holds(region, centre)) return region.material_;
  }
  return 0;
}
