/*
 * Checks how an object's name and kind become category bits, and how the collision rules turn two
 * sets of bits into a response. Boxes are tested as ordered pairs with a moving flag for each
 * side, because swapping the sides or stopping one of them can change the answer. Circles need
 * only the bits, and a pair counts when exactly one side is a shot.
 */
#include "gameplay/CollisionCategory.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr ObjectType kPlayer = ObjectType::PlayerObject, kScenery = ObjectType::IObject,
                     kFlat = ObjectType::EObject, kCharacter = ObjectType::NPCObject;

// One partner of a collision. The flag is kept apart from name and type because it is passed to
// the rules separately and is not part of the bits.
struct Side {
  const char* name;
  ObjectType type;
  bool moves;
};

CollisionBits Bits(const Side& side) { return CollisionCategoryOf(side.name, side.type); }

// The game's rules as the layers are connected (tests/main).
TEST(CollisionCategory, WhichBoxPairsRespondAndHow) {
  struct Case {
    Side first, second;
    BoxResponse response;
  };
  // Order matters for some pairs: Player against Basmu reports a touch, Basmu against Player does
  // nothing. A shot is stopped by scenery from either side, and the response names which side it
  // was. The names probe the matching as well: ElderKodama is a spirit though the word is not at
  // its start, while KodamaTree and ProjectileRock are plain scenery because of their kind.
  const Case cases[] = {
      {{"PlayerProjectile", kCharacter, true}, {"Tree1", kScenery, false}, BoxResponse::kStopFirst},
      {{"Tree1", kScenery, false}, {"EnemyProjectile", kCharacter, true}, BoxResponse::kStopSecond},
      {{"EnemyProjectile", kCharacter, true}, {"NorthBarrier", kScenery, false}, BoxResponse::kStopFirst},
      {{"PlayerProjectile", kCharacter, true}, {"Rock1", kFlat, false}, BoxResponse::kNone},  // no scenery box
      {{"PlayerProjectile", kCharacter, true}, {"Basmu", kCharacter, true}, BoxResponse::kNone},
      {{"PlayerProjectile", kCharacter, true}, {"EnemyProjectile", kCharacter, true}, BoxResponse::kNone},
      {{"Player", kPlayer, true}, {"Basmu", kCharacter, true}, BoxResponse::kReportTouch},
      {{"Player", kPlayer, true}, {"Tree1", kScenery, false}, BoxResponse::kReportTouch},
      {{"Player", kPlayer, true}, {"EnemyProjectile", kCharacter, true}, BoxResponse::kReportTouch},
      {{"Player", kCharacter, true}, {"Kodama1", kCharacter, true}, BoxResponse::kReportTouch},  // by name
      {{"Player", kPlayer, false}, {"Basmu", kCharacter, true}, BoxResponse::kPushSecond},  // a static box pushes
      {{"Basmu", kCharacter, true}, {"Player", kPlayer, true}, BoxResponse::kNone},
      {{"Tree1", kScenery, false}, {"Basmu", kCharacter, true}, BoxResponse::kPushSecond},
      {{"Tree1", kScenery, false}, {"Player", kPlayer, true}, BoxResponse::kPushSecond},
      {{"Tree1", kScenery, false}, {"Kodama2", kCharacter, true}, BoxResponse::kNone},  // spirits stay put
      {{"Tree1", kScenery, false}, {"ElderKodama", kCharacter, true}, BoxResponse::kNone},
      {{"Tree1", kScenery, false}, {"KodamaTree", kScenery, true}, BoxResponse::kPushSecond},  // scenery, no spirit
      {{"Tree1", kScenery, false}, {"Rock2", kScenery, false}, BoxResponse::kNone},
      {{"ProjectileRock", kScenery, false}, {"Basmu", kCharacter, true}, BoxResponse::kPushSecond},
  };
  const CollisionRules& rules = Collisions();
  for (const Case& c : cases) {
    // The bits carry no motion, so the same two names can give different responses, as the moving
    // and the static Player against Basmu show.
    EXPECT_EQ(rules.BoxResponseOf(Bits(c.first), c.first.moves, Bits(c.second), c.second.moves), c.response)
        << c.first.name << (c.first.moves ? " moving" : " static") << " on " << c.second.name
        << (c.second.moves ? " moving" : " static");
  }
}

TEST(CollisionCategory, CirclesMeetWhenExactlyOneIsAShot) {
  struct Case {
    Side first, second;
    bool meets;
  };
  // The first two rows are one pair in both orders, since the circle test must not depend on which
  // side is the shot. Two shots or no shot at all give false.
  const Case cases[] = {
      {{"PlayerProjectile", kCharacter, true}, {"Fly", kCharacter, true}, true},
      {{"Fly", kCharacter, true}, {"PlayerProjectile", kCharacter, true}, true},
      {{"EnemyProjectile", kCharacter, true}, {"Player", kPlayer, true}, true},
      {{"EnemyProjectile", kCharacter, true}, {"Kodama1", kCharacter, true}, true},  // the rules ignore it later
      {{"PlayerProjectile", kCharacter, true}, {"EnemyProjectile", kCharacter, true}, false},
      {{"Player", kPlayer, true}, {"Basmu", kCharacter, true}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Collisions().ShotMeetsTarget(Bits(c.first), Bits(c.second)), c.meets)
        << c.first.name << " and " << c.second.name;
  }
}

TEST(CollisionCategory, CategoriesByNameAndKind) {
  EXPECT_EQ(CollisionCategoryOf("Player", kPlayer), CollisionBits{kPlayerCategory});
  EXPECT_EQ(CollisionCategoryOf("player", kPlayer), 0u);  // names are case-sensitive
  // Only the shot bit is set: containing the word Player does not make a projectile the player.
  EXPECT_EQ(CollisionCategoryOf("PlayerProjectile", kCharacter), CollisionBits{kShotCategory});
  EXPECT_EQ(CollisionCategoryOf("Kodama3", kCharacter), CollisionBits{kSpiritCategory});
  // The kind comes before the name here, as the same name is a spirit when it belongs to a
  // character.
  EXPECT_EQ(CollisionCategoryOf("Kodama3", kScenery), CollisionBits{kSceneryCategory});
  // Categories can combine, so code that reads them has to test single bits and not compare the
  // whole value.
  EXPECT_EQ(CollisionCategoryOf("KodamaProjectile", kCharacter), CollisionBits{kShotCategory | kSpiritCategory});
  // With no bits set, this kind matches none of the box rules, which is why the shot above passes
  // Rock1.
  EXPECT_EQ(CollisionCategoryOf("Rock1", kFlat), 0u);
}

}  // namespace
