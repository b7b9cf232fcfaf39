// Where the tutorial starts and in the ending's tableau, the scenery leaves the
// guardian and the Elder in view: no bush is drawn over the guardian, the
// Elder floats clear of the spirit tree's trunk and of every rock, and no
// spirit of the tableau stands behind the trunk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EObject.h"
#include "core/JsonList.h"
#include "core/LevelObject.h"
#include "core/Transform.h"
#include "support/ShippedWorld.h"

namespace {

struct Area {
  glm::vec2 lo, hi;
  bool Meets(const Area& o) const { return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y; }
};
Area At(glm::vec2 p, glm::vec2 lo, glm::vec2 hi) { return {p + lo, p + hi}; }

// The painted parts of the pictures, in world units about the object's position
// (one texture pixel is three world units for scenery and characters, two for
// the Elder, who is drawn at twice its picture's size).
const glm::vec2 kGuardianLo(-75, -170), kGuardianHi(75, 110);  // cloak, hood and staff
const glm::vec2 kElderLo(-90, -130), kElderHi(110, 160 + 60);  // plus the bob's 60 at most
const glm::vec2 kTrunkLo(-282, -732), kTrunkHi(288, 78);       // the spirit tree's trunk and roots
const glm::vec2 kSpiritLo(-75, -100), kSpiritHi(75, 90);
// The ending's places of the five spirits.
const glm::vec2 kTableau[] = {{-600, 0}, {300, 0}, {600, -50}, {-800, -50}, {-875, -150}};
constexpr float kPainted = 0.8f;  // a bush's or rock's painted share of its picture

std::vector<LevelObject> LevelObjects(int level) {
  std::vector<LevelObject> objects;
  ReadJsonList("Data/Levels/Level" + std::to_string(level) + "/objects.json", objects);
  return objects;
}

glm::vec2 HalfSize(const std::string& name) {
  EObject object(name);
  return glm::vec2(object.Get<Transform>()->scale_) * kPainted;
}

class ShippedTableau : public ::testing::Test {
 protected:
  ShippedWorld world_;
};

TEST_F(ShippedTableau, NoBushCoversTheGuardianAndTheElderKeepsClearOfTrunkAndRocks) {
  const std::vector<LevelObject> tutorial = LevelObjects(1);
  glm::vec2 start(0.0f);
  for (const LevelObject& o : tutorial)
    if (o.name_ == "Player") start = glm::vec2(o.pos_);
  const struct {
    const char* where;
    int level;
    glm::vec2 guardian, elder;
  } scenes[] = {
      {"the tutorial's start", 1, start, start + glm::vec2(300, 80)},  // the Elder floats beside the guardian
      {"the ending's tableau", 2, glm::vec2(-300, -150), glm::vec2(100, -225)},
  };
  for (const auto& s : scenes) {
    SCOPED_TRACE(s.where);
    const Area guardian = At(s.guardian, kGuardianLo, kGuardianHi);
    const Area elder = At(s.elder, kElderLo, kElderHi);
    for (const LevelObject& o : s.level == 1 ? tutorial : LevelObjects(2)) {
      const glm::vec2 p(o.pos_);
      if (o.name_.find("Bush") != std::string::npos) {
        const glm::vec2 half = HalfSize(o.name_);
        EXPECT_FALSE(At(p, -half, half).Meets(guardian)) << o.name_ << " at " << p.x << ", " << p.y;
      }
      if (o.name_.find("Rock") != std::string::npos) {
        const glm::vec2 half = HalfSize(o.name_);
        EXPECT_FALSE(At(p, -half, half).Meets(elder)) << o.name_ << " at " << p.x << ", " << p.y;
      }
      if (o.name_ == "KodamaTree") {
        const Area trunk = At(p, kTrunkLo, kTrunkHi);
        EXPECT_FALSE(trunk.Meets(elder)) << "the trunk";
        if (s.level != 2) continue;
        for (glm::vec2 spirit : kTableau) {
          EXPECT_FALSE(trunk.Meets(At(spirit, kSpiritLo, kSpiritHi))) << "a spirit at " << spirit.x << ", " << spirit.y;
        }
      }
    }
  }
}

}  // namespace
