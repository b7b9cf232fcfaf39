/*
 * Checks the difficulty that rises with each cleared encounter and how it reaches living objects.
 * StepDifficulty and ResetDifficulty change global values only; an object keeps its old hit
 * points, damage and embers until ApplyEnemyDifficulty is called on it. The tests compare the
 * globals with a table first, then apply them to objects built from the game's data.
 */
#include "gameplay/Difficulty.h"

#include <gtest/gtest.h>

#include <array>

#include "gameplay/EnemyBehavior.h"
#include "gameplay/Hitpoints.h"
#include "graphics/particles/Emitter.h"
#include "support/ParticleFixture.h"
#include "support/ShippedWorld.h"

namespace {

// PlayerMaxHP, BasmuMaxHP, BasmuAttackDamage, FlyMaxHP, FlyAttackDamage.
std::array<int, 5> Values() { return {PlayerMaxHP, BasmuMaxHP, BasmuAttackDamage, FlyMaxHP, FlyAttackDamage}; }

Hitpoints& Health(GameObject& object) { return *object.Get<Hitpoints>(); }

TEST(Difficulty, EachClearRaisesTheValuesByTheTableAndTheFifthNoMore) {
  const std::array<std::array<int, 5>, 7> rows = {{
      {3, 2, 1, 1, 1},  // no clear yet
      {3, 3, 1, 1, 1},
      {4, 4, 2, 2, 1},
      {4, 5, 2, 2, 2},
      {5, 6, 3, 3, 2},
      {5, 6, 3, 3, 2},
      {5, 6, 3, 3, 2},
  }};
  // The values are globals that outlast a test, so the walk through the table has to begin from a
  // known state.
  ResetDifficulty();
  for (std::size_t cleared = 0; cleared < rows.size(); ++cleared) {
    EXPECT_EQ(EncountersCleared, static_cast<int>(cleared));
    EXPECT_EQ(Values(), rows[cleared]) << cleared << " cleared";
    // Stepping after the comparison makes the row index equal to the number of clears. Beyond the
    // fourth the count goes on while the values stay.
    StepDifficulty();
  }
  ResetDifficulty();
  EXPECT_EQ(Values(), rows[0]);
  EXPECT_EQ(EncountersCleared, 0);
}

TEST(Difficulty, ApplyingHealsAnEnemyToItsNewMaximumAndSetsItsBite) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer();
  GameObject& basmu = world.AddCharacter("Basmu");
  GameObject& fly = world.AddCharacter("Fly");
  GameObject& spirit = world.AddCharacter("Kodama1");
  EXPECT_EQ(Health(basmu).maxHP_, BasmuMaxHP) << "the file agrees with the start values";
  EXPECT_EQ(Health(fly).maxHP_, FlyMaxHP);
  EXPECT_EQ(Health(player).maxHP_, PlayerMaxHP);
  // Both are set below their maximum so that healing shows: Basmu must gain hit points and the
  // player must not.
  Health(basmu).currHP_ = 1;
  Health(player).currHP_ = 2;
  StepDifficulty();
  StepDifficulty();  // the second clear: the player's maximum too
  for (GameObject* object : {&player, &basmu, &fly, &spirit}) ApplyEnemyDifficulty(object);
  // Null is accepted and ignored.
  ApplyEnemyDifficulty(nullptr);
  EXPECT_EQ(Health(basmu).maxHP_, 4);
  EXPECT_EQ(Health(basmu).currHP_, 4) << "1 + 4, capped";
  EXPECT_FLOAT_EQ(basmu.GetBehavior<EnemyBehavior>()->attackDamage_, 2);
  EXPECT_EQ(Health(fly).maxHP_, 2);
  // The Fly was at its full 1; adding the new maximum 2 gives 3, which is capped to 2.
  EXPECT_EQ(Health(fly).currHP_, 2);
  EXPECT_FLOAT_EQ(fly.GetBehavior<EnemyBehavior>()->attackDamage_, 1);
  EXPECT_EQ(Health(player).maxHP_, 4);
  EXPECT_EQ(Health(player).currHP_, 2) << "the player is not healed";
}

TEST(Difficulty, EmbersFollowTheClearCountAndADyingBasmuKeepsWhatItHas) {
  ParticleFixture particles;
  for (const char* name : {"EnemyEmbers1", "EnemyEmbers2", "Old"}) particles.Add(DotArchetype(name, 1, 1000));
  ShippedWorld world;
  GameObject& basmu = world.AddCharacter("Basmu");
  GameObject& fly = world.AddCharacter("Fly");
  GameObject& dying = world.AddCharacter("Basmu");
  dying.alive_ = false;
  particles.Create("Old", basmu);
  particles.Create("Old", dying);
  // Gives the name of the particle archetype on an object, or an empty text when it has no
  // emitter. The cast is unchecked and relies on the module type asked for.
  const auto archetype = [](const GameObject& o) -> std::string {
    const auto* e = static_cast<const Emitter*>(o.GetModule(ModuleType::Emitter));
    return e ? e->archetype_->name_ : "";
  };
  // Indexed by the number of clears: embers appear at 2, change at 4 and are gone from 6 on. The
  // empty entry at 0 also proves that the Old emitter is taken off a living Basmu.
  const char* expected[] = {"", "", "EnemyEmbers1", "EnemyEmbers1", "EnemyEmbers2", "EnemyEmbers2", "", ""};
  for (int cleared = 0; cleared < 8; ++cleared) {
    // Set directly, without StepDifficulty, so the embers are shown to depend on the count alone.
    EncountersCleared = cleared;
    for (GameObject* object : {&basmu, &fly, &dying}) ApplyEnemyDifficulty(object);
    EXPECT_EQ(archetype(basmu), expected[cleared]) << cleared << " cleared";
    EXPECT_EQ(archetype(fly), expected[cleared]) << cleared << " cleared";
    EXPECT_EQ(archetype(dying), "Old") << "a dead Basmu is left alone";
  }
  fly.alive_ = false;
  // The loop ended at 7 clears with no embers on the Fly, so the name found below can only come
  // from this call.
  EncountersCleared = 4;
  ApplyEnemyDifficulty(&fly);
  EXPECT_EQ(archetype(fly), "EnemyEmbers2") << "a Fly is relit even while dying";
}

}  // namespace
