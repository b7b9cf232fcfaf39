/*
 * Checks how the player is held behind boundary lines and which floor material lies under its
 * collision box. Both functions find the player through the GameObjectManager and read the global
 * lists Boundaries and FloorMaterials, so a test fills the list it needs and places the player
 * before calling them. Clamping also needs the position before the last step, which Moved writes
 * into Physics directly.
 */
#include <gtest/gtest.h>

#include "core/GameObjectManager.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/FloorMaterial.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "support/ObjectFixture.h"

namespace {

// A bare player-kind object in the manager, with a box offset of (10, -20).
class BoundariesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto hero = data_.Build("Hero", 0);
    SquareCollider* box = Attach(*hero, new SquareCollider());
    // The offsets are nonzero so that a floor lookup using the object's position and not the box
    // centre gives wrong results.
    box->xOffset_ = 10;
    box->yOffset_ = -20;
    // Borrowed: the manager owns the object after the release below, and the pointer is taken
    // before hero gives it up.
    player_ = hero.get();
    GameObjectManager::GetInstance()->AddObject(hero.release());
  }
  // The player moved from old to now in its last step.
  void Moved(glm::vec2 old, glm::vec2 now) {
    Place(*player_, now.x, now.y);
    player_->Get<Physics>()->oldTranslation_ = {old.x, old.y, 0, 0};
  }

  ObjectFixture data_;
  GameObject* player_ = nullptr;
};

TEST_F(BoundariesTest, LinesPutThePlayerBackBehindThemWithoutSliding) {
  struct Case {
    const char* what;
    BoundaryLine line;
    glm::vec2 old, now, expected;
  };
  // The first flag is true for an upper limit, the second for isometric axes, where u = x/2 + y
  // and v = y - x/2. For the u row, (400, 900) has u 1100 and v 700; u is cut to 1000, x becomes
  // 1000 - 700 = 300, and y returns to the old 880. In the row with both limits, x stops first and
  // brings back y 130, which then exceeds 100 and brings back x 90.
  const Case cases[] = {
      {"plain y limit, below", {{0, -500}, false, false}, {30, -490}, {35, -520}, {30, -500}},
      {"plain x limit, above", {{800, 0}, true, false}, {790, 5}, {810, 8}, {800, 5}},
      {"exactly on the limit stays", {{800, 0}, true, false}, {790, 5}, {800, 8}, {800, 8}},
      {"isometric u limit", {{1000, 0}, true, true}, {380, 880}, {400, 900}, {300, 880}},
      {"isometric v limit", {{0, -100}, false, true}, {0, -40}, {100, -60}, {0, -55}},
      {"both limits of one plain line", {{100, 100}, true, false}, {90, 130}, {110, 120}, {90, 100}},
      {"zero components are unused", {{0, 0}, true, false}, {0, 0}, {5000, 5000}, {5000, 5000}},
  };
  for (const Case& c : cases) {
    Boundaries = {c.line};
    Moved(c.old, c.now);
    ClampPlayerToBoundaries();
    EXPECT_EQ(glm::vec2(player_->Position()), c.expected) << c.what;
  }
}

TEST_F(BoundariesTest, LaterLinesSeeWhatEarlierOnesSetAndZAndWStay) {
  Boundaries = {{{800, 0}, true, false}, {{0, 300}, true, false}};
  // Sets all four components, so that z and w have values whose survival can be checked.
  player_->SetStartPosition({900, 400, 0.5f, 1});
  player_->Get<Physics>()->oldTranslation_ = {700, 350, 0, 0};
  ClampPlayerToBoundaries();
  // x to 800 with the old y 350, which the second line then stops at 300 with the old x.
  EXPECT_EQ(player_->Position(), glm::vec4(700, 300, 0.5f, 1));
}

TEST_F(BoundariesTest, FloorRegionsHoldTheBoxCentreStrictlyWithTheirYBoundsReversed) {
  struct Case {
    glm::vec2 centre;
    int material;
  };
  // lowerLeft_ (0, 100), upperRight_ (200, 0): x 0..200 and y 0..100, both open.
  FloorMaterials = {{1, false, {0, 100}, {200, 0}}, {7, false, {-1000, 1000}, {1000, -1000}},
                    {1, true, {2000, 100}, {2200, 0}}};
  const Case cases[] = {
      {{50, 50}, 1},    {{50, 100}, 7},  {{0, 50}, 7},  // on an edge: the next region
      {{-5000, 0}, 0},  // in none
      {{2050, 1075}, 1},  // u 2100, v 50: only the isometric region holds it
  };
  for (const Case& c : cases) {
    // Takes the box offset (10, -20) back out, so the box centre lands on the tested point.
    Place(*player_, c.centre.x - 10, c.centre.y + 20);
    EXPECT_EQ(GetFloorMaterialAtPlayer(), c.material) << c.centre.x << ", " << c.centre.y;
  }
}

TEST(Boundaries, WithoutAPlayerNothingMovesAndTheFloorIsGrass) {
  ObjectFixture data;
  GameObjectManager::GetInstance()->AddObject(data.Build("Rock1", 1, 900, 900).release());
  // The rock at x 900 is beyond this limit, so it would move if lines applied to anything but the
  // player.
  Boundaries = {{{800, 0}, true, false}};
  FloorMaterials = {{1, false, {-5000, 5000}, {5000, -5000}}};
  ClampPlayerToBoundaries();
  EXPECT_EQ(GameObjectManager::GetInstance()->objects_[0]->Position().x, 900);
  EXPECT_EQ(GetFloorMaterialAtPlayer(), 0);
}

}  // namespace
