// The shipped enemies and the main level's encounters: every file builds, the
// values agree with the difficulty, and the arenas sit where a player can fight
// them without the barriers trapping the guardian or touching the ending.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/GameObjectManager.h"
#include "core/IObject.h"
#include "core/JsonList.h"
#include "core/LevelLoader.h"
#include "core/LevelObject.h"
#include "core/Transform.h"
#include "gameplay/BoundaryLine.h"
#include "core/CircleCollider.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/EnemyBehavior.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/NPCObject.h"
#include "core/SquareCollider.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/TextureInfo.h"
#include "support/ShippedWorld.h"

namespace {

const char* const kFacings[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};

// Reads the file anew on each call, so the tests share no list; level 2 comes from
// Data/Levels/Level2/objects.json.
std::vector<LevelObject> LevelObjects(int level) {
  std::vector<LevelObject> objects;
  ReadJsonList("Data/Levels/Level" + std::to_string(level) + "/objects.json", objects);
  return objects;
}

// The edges count as inside. Both corners must be ordered, lower left not above upper right on
// either axis, or no point is ever inside.
bool Inside(const Encounter& e, glm::vec2 p) {
  return e.lowerLeft_.x <= p.x && p.x <= e.upperRight_.x && e.lowerLeft_.y <= p.y && p.y <= e.upperRight_.y;
}

// The shortest distance from a point to the trigger rectangle (0 inside).
float DistanceTo(const Encounter& e, glm::vec2 p) {
  // Clamping gives the closest point of the rectangle. For corners (0, 0) and (100, 50), the point
  // (130, 90) clamps to (100, 50), leaving (30, 40) and a distance of 50.
  const glm::vec2 nearest = glm::clamp(p, e.lowerLeft_, e.upperRight_);
  return glm::length(p - nearest);
}

class ShippedEncounters : public ::testing::Test {
 protected:
  // Runs before each test, with world_ already constructed. The tests walk their own copy of the
  // encounters, not the manager's list.
  void SetUp() override {
    EncounterManager::GetInstance()->LoadEncounters(EncounterManager::kEncountersFile);
    encounters_ = EncounterManager::GetInstance()->encounters_;
  }
  // Declared before encounters_, so it is built first and destroyed last.
  ShippedWorld world_;
  std::vector<Encounter> encounters_;
};

TEST_F(ShippedEncounters, TheTwoEnemiesBuildFromTheirFilesAsTheDifficultyStartsThem) {
  // What must differ between the two enemies; everything else below is asked of both alike.
  struct Kind {
    const char* name;
    int maxHP;
    bool shoots;
  };
  for (const Kind k : {Kind{"Basmu", BasmuMaxHP, false}, Kind{"Fly", FlyMaxHP, true}}) {
    SCOPED_TRACE(k.name);
    NPCObject enemy(k.name);
    const auto* behavior = enemy.GetBehavior<EnemyBehavior>();
    // A hard stop, because the pointer is used further down; the same goes for the health.
    ASSERT_NE(behavior, nullptr);
    const auto* health = enemy.Get<Hitpoints>();
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->maxHP_, k.maxHP);
    // An enemy starts at full health, so the current and maximum values must both equal the
    // difficulty's constant.
    EXPECT_EQ(health->currHP_, k.maxHP);
    EXPECT_EQ(health->minHP_, 0);
    EXPECT_FLOAT_EQ(behavior->attackDamage_, 1.0f);
    // The weight must be positive for Fly and not positive for Basmu. Bullet values are checked
    // only for the one that shoots.
    EXPECT_EQ(behavior->shootWeight_ > 0, k.shoots);
    if (k.shoots) {
      EXPECT_GT(behavior->bulletSpeed_, 0.0f);
      EXPECT_GE(behavior->bulletDamage_, 1.0f);
    }
    const auto* box = enemy.Get<SquareCollider>();
    EXPECT_TRUE(box->destructible_) << "dashes and contact damage need it";
    EXPECT_TRUE(box->canMove_) << "scenery pushes enemies, not the reverse";
    EXPECT_GT(enemy.Get<CircleCollider>()->radius_, 0.0f);
    // Must agree with the eight facing suffixes whose definitions are looked up below.
    EXPECT_EQ(enemy.Get<GraphicsModule>()->numDirections_, 8);
    const auto& definitions = AnimationManager::GetInstance()->definitions_;
    for (const char* state : {"Idle", "Run", "Attack", "Anticipation", "Death"}) {
      for (const char* facing : kFacings) {
        const std::string name = std::string(k.name) + state + facing;
        // Stops before at(), which would throw for a missing name.
        ASSERT_TRUE(definitions.count(name)) << name;
        // Every state loops except Death: BasmuRunE must loop and BasmuDeathE must not.
        EXPECT_EQ(definitions.at(name).isLooping_, std::string(state) != "Death") << name;
      }
    }
  }
}

TEST_F(ShippedEncounters, FourOrFiveArenasOfOneToThreeWavesOfBasmuAndFly) {
  ASSERT_GE(encounters_.size(), 4u);
  ASSERT_LE(encounters_.size(), 5u);
  int single = 0;
  for (const Encounter& e : encounters_) {
    SCOPED_TRACE(e.name_);
    ASSERT_GE(e.waves_.size(), 1u);
    ASSERT_LE(e.waves_.size(), 3u);
    // The comparison adds 1 for an arena with a single wave and 0 otherwise.
    single += e.waves_.size() == 1;
    for (const auto& wave : e.waves_) {
      EXPECT_GE(wave.size(), 2u);
      EXPECT_LE(wave.size(), 5u);
      for (const SpawnInfo& s : wave) {
        EXPECT_TRUE(s.objectName == "Basmu" || s.objectName == "Fly") << s.objectName;
        EXPECT_EQ(s.objectType, 3);
        // Positions are homogeneous, and w = 1 marks a point, which a translation moves.
        EXPECT_EQ(s.spawnPos.w, 1.0f);
      }
    }
    ASSERT_FALSE(e.barriers_.empty());
    for (const SpawnInfo& b : e.barriers_) {
      EXPECT_NE(b.objectName.find("Barrier"), std::string::npos) << b.objectName;
      EXPECT_EQ(b.objectType, 1);
      IObject barrier(b.objectName);
      // A barrier that could be pushed would let the ring open.
      EXPECT_FALSE(barrier.Get<SquareCollider>()->canMove_) << b.objectName;
    }
  }
  // At least one arena has a single wave and at least one has more: of four arenas, one to three
  // may be single.
  EXPECT_GE(single, 1);
  EXPECT_LT(single, static_cast<int>(encounters_.size()));
}

TEST_F(ShippedEncounters, EveryArenaIsReachableHoldsASpiritAndKeepsClearOfTheTreeAndTheEnding) {
  // Fills the global Boundaries that the loop below reads.
  LoadBoundaries("Data/Levels/Level2/boundaries.json");
  std::vector<glm::vec2> spirits, tree, quiet;
  for (const LevelObject& o : LevelObjects(2)) {
    // KodamaTree shares the spirits' prefix, so it has to be ruled out by name.
    if (o.name_.rfind("Kodama", 0) == 0 && o.name_ != "KodamaTree") spirits.emplace_back(o.pos_);
    if (o.name_ == "KodamaTree") tree.emplace_back(o.pos_);
  }
  for (const LevelObject& o : LevelObjects(1)) quiet.emplace_back(o.pos_);  // the tutorial's ground
  // The ending's tableau: the guardian and the spirits around the origin.
  for (glm::vec2 p : {glm::vec2(-300, -150), glm::vec2(-875, -150), glm::vec2(600, -50), glm::vec2(0, 50)}) {
    quiet.push_back(p);
  }
  // Exact counts guard the checks below: tree[0] needs an entry, and an empty spirits list would
  // pass its loop unseen.
  ASSERT_EQ(spirits.size(), 5u);
  ASSERT_EQ(tree.size(), 1u);
  for (const Encounter& e : encounters_) {
    SCOPED_TRACE(e.name_);
    for (const BoundaryLine& line : Boundaries) {
      ASSERT_FALSE(line.isometric_);
      // With greaterThan_ the limit is an upper one, so the upper right corner reaches furthest
      // towards it; otherwise the lower left does. If that corner is within the limit, the whole
      // rectangle is.
      const glm::vec2 corner = line.greaterThan_ ? e.upperRight_ : e.lowerLeft_;  // the one nearest the line
      for (int axis : {0, 1}) {
        const float limit = line.asymptote_[axis];
        // A 0 means the line sets no limit on that axis. With greaterThan_ and an asymptote of
        // (5000, 0), only x is tested: a corner at 4800 passes and one at 5200 fails.
        if (limit == 0) continue;
        EXPECT_FALSE(line.greaterThan_ ? corner[axis] > limit : corner[axis] < limit) << "beyond a boundary";
      }
    }
    // Spirits are rescued within 1000 of the tree; one following into a fight must stay far from it.
    EXPECT_GT(DistanceTo(e, tree[0]), 1500.0f) << "a spirit rescued mid-fight could end the level";
    // Measured from the rectangle's nearest edge, not its centre, so a point inside has distance 0
    // and fails.
    for (glm::vec2 p : quiet) EXPECT_GT(DistanceTo(e, p), 1000.0f) << p.x << ", " << p.y;
  }
  for (glm::vec2 spirit : spirits) {
    int holding = 0;
    // Counts the arenas holding the spirit. 0 means it waits outside them all and 2 means two
    // arenas overlap there; both fail.
    for (const Encounter& e : encounters_) holding += Inside(e, spirit);
    EXPECT_EQ(holding, 1) << "the spirit at " << spirit.x << ", " << spirit.y << " waits in one arena";
  }
}

TEST_F(ShippedEncounters, BarriersRiseAroundTheGuardianAndItsFoesWithoutTouchingThem) {
  GameObject& player = world_.AddPlayer();
  auto* playerBox = player.Get<SquareCollider>();
  for (const Encounter& e : encounters_) {
    SCOPED_TRACE(e.name_);
    // Owns this encounter's barriers, which are destroyed before the next encounter's are built.
    std::vector<std::unique_ptr<IObject>> fences;
    for (const SpawnInfo& b : e.barriers_) fences.emplace_back(static_cast<IObject*>(b.CreateObject()));
    // Wherever in the rectangle the guardian set it off.
    for (int i = 0; i <= 10; ++i) {
      for (int j = 0; j <= 10; ++j) {
        // Indices 0 and 10 land on the edges themselves, so 121 spots are tried, corners included.
        // Dividing by 10.0f keeps the fractions; integer division would leave only 0 and 1.
        const glm::vec2 at = e.lowerLeft_ + (e.upperRight_ - e.lowerLeft_) * glm::vec2(i / 10.0f, j / 10.0f);
        // Writing the transform moves the box with it. No frame is run, so no push-back can hide
        // an overlap.
        player.Get<Transform>()->position_ = {at.x, at.y, 0, 1};
        for (const auto& fence : fences) {
          // Stops at the first overlap instead of reporting many neighbouring spots.
          ASSERT_FALSE(playerBox->IsColliding(*fence->Get<SquareCollider>())) << "guardian at " << at.x << ", " << at.y;
        }
      }
    }
    for (const auto& wave : e.waves_) {
      for (const SpawnInfo& s : wave) {
        // Lives for one pass of the loop, so each enemy is tested alone against the barriers and
        // not against the rest of its wave.
        NPCObject enemy(s.objectName);
        enemy.SetStartPosition(s.spawnPos);
        for (const auto& fence : fences) {
          EXPECT_FALSE(enemy.Get<SquareCollider>()->IsColliding(*fence->Get<SquareCollider>()))
              << s.objectName << " at " << s.spawnPos.x << ", " << s.spawnPos.y;
        }
      }
    }
  }
}

// Flood-fills the guardian's position on a grid from the trigger's centre: once
// the barriers stand, no spot it can stand on lies outside the ring. (Thin walls
// laid corner to corner leave slits the guardian slips through.)
TEST_F(ShippedEncounters, OnceTheBarriersStandNothingTheGuardiansSizeGetsOut) {
  GameObject& player = world_.AddPlayer();
  auto* playerBox = player.Get<SquareCollider>();
  // The grid spacing in world units; cells are whole multiples of it. Halving it would make the
  // fill visit about four times as many cells.
  constexpr float kStep = 10.0f;
  for (const Encounter& e : encounters_) {
    SCOPED_TRACE(e.name_);
    std::vector<std::unique_ptr<IObject>> fences;
    // Starts inverted, so the first barrier's position replaces both corners.
    glm::vec2 low(1e9f), high(-1e9f);
    for (const SpawnInfo& b : e.barriers_) {
      fences.emplace_back(static_cast<IObject*>(b.CreateObject()));
      low = glm::min(low, glm::vec2(b.spawnPos));
      high = glm::max(high, glm::vec2(b.spawnPos));
    }
    low -= 400.0f;  // past every fence's box
    high += 400.0f;
    // Turns the centre into a cell index: a centre of (1234, 567) becomes cell (123, 57), tested
    // at (1230, 570).
    const glm::vec2 start = glm::round((e.lowerLeft_ + e.upperRight_) * 0.5f / kStep);
    // Moves the real player object as a side effect. Each call sets the position before testing,
    // so what the last call left behind does not matter.
    auto free = [&](glm::ivec2 cell) {
      const glm::vec2 at = glm::vec2(cell) * kStep;
      player.Get<Transform>()->position_ = {at.x, at.y, 0, 1};
      for (const auto& fence : fences) {
        if (playerBox->IsColliding(*fence->Get<SquareCollider>())) return false;
      }
      return true;
    };
    std::set<std::pair<int, int>> seen{{static_cast<int>(start.x), static_cast<int>(start.y)}};
    std::vector<glm::ivec2> open{glm::ivec2(start)};
    while (!open.empty()) {
      // Takes the newest cell first. The order changes only the path of the search, not which
      // cells it can reach.
      const glm::ivec2 cell = open.back();
      open.pop_back();
      const glm::vec2 at = glm::vec2(cell) * kStep;
      // This check also bounds the search: through a gap the fill would otherwise spread over open
      // ground without end.
      ASSERT_TRUE(at.x > low.x && at.y > low.y && at.x < high.x && at.y < high.y)
          << "the guardian gets out at " << at.x << ", " << at.y;
      for (glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
        const glm::ivec2 next = cell + step;
        // The insert comes first, so a blocked cell is remembered too and each cell has its
        // collisions tested at most once.
        if (seen.insert({next.x, next.y}).second && free(next)) open.push_back(next);
      }
    }
  }
}

TEST_F(ShippedEncounters, TheBurningSceneryHasAHealedLookForTheEnding) {
  // Fills the global AllTextures, whose names are gathered below for quick lookup.
  LoadTextureList("Data/AllTextures.json");
  std::set<std::string> textures;
  for (const TextureInfo& t : AllTextures) textures.insert(t.name_);
  std::set<std::string> kinds;
  for (const LevelObject& o : LevelObjects(2)) {
    if (o.name_.rfind("ember", 0) != 0) continue;
    SCOPED_TRACE(o.name_);
    EXPECT_EQ(o.type_, 1) << "scenery with a box";
    IObject scenery(o.name_);
    // The burning look, taken from the built object, must be listed as well as the healed one.
    EXPECT_TRUE(textures.count(scenery.Get<GraphicsModule>()->textureName_));
    const std::string rest = o.name_.substr(5);
    const bool moss = o.name_.find("embermossRock") != std::string::npos;
    // The moss rock only loses its prefix, while the others swap it: embermossRock1 becomes
    // mossRock1 and emberTree2 becomes normTree2.
    EXPECT_TRUE(textures.count(moss ? rest : "norm" + rest)) << "healed look of " << o.name_;
    // Drops one last character to get the kind, emberTree2 giving emberTree, so variant numbers
    // must stay a single digit.
    kinds.insert(o.name_.substr(0, o.name_.size() - 1));
  }
  // Set equality works both ways: each of the three kinds must appear in the level, and no other
  // ember kind may.
  EXPECT_EQ(kinds, (std::set<std::string>{"emberTree", "emberRock", "embermossRock"}));
}

}  // namespace
