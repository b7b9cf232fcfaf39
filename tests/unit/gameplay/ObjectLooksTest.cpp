/*
 * Checks the look that the object builders store in the graphics module: the shadow, the animation
 * an object grows in, and whether it lies under the shadow map. Characters are built from the
 * shipped data, scenery from small definitions written by the test.
 */
#include "gameplay/ObjectLooks.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/LevelLoader.h"
#include "graphics/animation/GraphicsModule.h"
#include "support/ObjectFixture.h"
#include "support/ShippedWorld.h"

namespace {

const ObjectLook& LookOf(const GameObject& object) { return object.Get<GraphicsModule>()->look_; }

// The builders of the game's characters give the shipped ones their looks.
TEST(ObjectLooks, ThePlayerAndTheCharactersButTheShotsCastShadowsAndFliesGrowInDeath) {
  ShippedWorld world;
  const ObjectLook& player = LookOf(world.AddPlayer());
  EXPECT_EQ(player.shadow.texture, "character_shadow");
  EXPECT_EQ(player.shadow.offset, glm::vec2(0.1f, 0.0f));
  EXPECT_FLOAT_EQ(player.shadow.scale, 0.375f);
  EXPECT_TRUE(player.growsIn.empty());

  const ObjectLook& fly = LookOf(world.AddCharacter("Fly"));
  EXPECT_EQ(fly.shadow.texture, "character_shadow");
  EXPECT_FLOAT_EQ(fly.shadow.alpha, 0.5f);
  EXPECT_EQ(fly.growsIn, "Death");
  EXPECT_FLOAT_EQ(fly.growth, 1.9f);

  const ObjectLook& basmu = LookOf(world.AddCharacter("Basmu"));
  EXPECT_FLOAT_EQ(basmu.shadow.scale, 0.5f);
  EXPECT_TRUE(basmu.growsIn.empty());
  // An empty texture name stands for no shadow.
  EXPECT_TRUE(LookOf(world.AddCharacter("EnemyProjectile")).shadow.texture.empty());
}

// Both scenery kinds that levels hold go through the game's builders.
TEST(ObjectLooks, LevelSceneryGetsItsLookFromItsName) {
  ObjectFixture data;
  // The same two names are built as both kinds, so a look that depended on the kind would fail in
  // one of the rounds.
  for (ObjectType type : {ObjectType::IObject, ObjectType::EObject}) {
    // The messages below give just the name, which occurs in both rounds; the trace adds the kind.
    SCOPED_TRACE(static_cast<int>(type));
    for (const char* name : {"kodamaPlatform2", "Flowers1"}) {
      data.Define(name, {{"SquareCollider", ObjectFixture::Box(false, 10, 10)}});
      const std::unique_ptr<GameObject> scenery(BuildObject(static_cast<int>(type), name));
      ASSERT_NE(scenery, nullptr);
      const ObjectLook& look = LookOf(*scenery);
      EXPECT_EQ(look.underShadowMap, std::string(name) == "kodamaPlatform2") << name;
      EXPECT_TRUE(look.shadow.texture.empty()) << name;
      // "Flowers1" begins with F, as "Fly" does, and so gets the same "Death" growth; the platform
      // gets none.
      EXPECT_EQ(look.growsIn, std::string(name) == "Flowers1" ? "Death" : "") << name;  // by its first letter
    }
  }
}

}  // namespace
