/*
 * Runs the encounter manager one update at a time and checks what is left behind: wave counters,
 * the list of live enemies, barrier objects, music parameters and printed text. Encounters are
 * built in memory and put straight into the singleton's list, while the player's position decides
 * which of them start. Enemies never fight here: a test marks them dead or deletes them, and the
 * following update notices and releases a wave or clears the encounter. Since the manager outlives
 * a single test, the tests that call its update first set up a world and assign the encounters
 * afresh. The last test only loads encounters from JSON.
 */
#include "gameplay/EncounterManager.h"

#include <gtest/gtest.h>

#include <cereal/details/helpers.hpp>

#include "core/GameObjectManager.h"
#include "core/Transform.h"
#include "gameplay/Difficulty.h"
#include "gameplay/EnemyBehavior.h"
#include "platform/Random.h"
#include "support/ShippedWorld.h"
#include "support/TempDir.h"

namespace {

// The second field, not the name, decides whether an object is built: in these tests kinds 3 and 1
// produce one, while 7 and 0 produce nothing even under a known name.
SpawnInfo Basmu(float x, float y) { return SpawnInfo{"Basmu", 3, {x, y, 0, 1}}; }
SpawnInfo Fly(float x, float y) { return SpawnInfo{"Fly", 3, {x, y, 0, 1}}; }
SpawnInfo Fence(float x, float y) { return SpawnInfo{"BarrierNE", 1, {x, y, 0, 1}}; }

// An encounter over the rectangle (0, 0)-(1000, 500).
Encounter Arena(std::vector<std::vector<SpawnInfo>> waves, std::vector<SpawnInfo> barriers = {Fence(500, 900)}) {
  // Only the fields that an encounter file also holds are set. The active flag, wave count and
  // barrier ids keep their defaults, so the encounter begins as one that has not started. The
  // default fence at y 900 lies outside the rectangle, whose top is 500.
  Encounter e;
  e.name_ = "Arena";
  e.lowerLeft_ = {0, 0};
  e.upperRight_ = {1000, 500};
  e.barriers_ = std::move(barriers);
  e.waves_ = std::move(waves);
  return e;
}

EncounterManager& Manager() { return *EncounterManager::GetInstance(); }
GameObject* Find(std::int32_t id) { return GameObjectManager::GetInstance()->FindObjectById(id); }

void MovePlayer(GameObject& player, float x, float y) { player.Get<Transform>()->position_ = {x, y, 0, 1}; }

// The objects the live list names, as names.
std::vector<std::string> LiveNames() {
  std::vector<std::string> names;
  // An id whose object has been deleted finds nothing. The "?" avoids a null dereference and makes
  // a stale id show up as a mismatch in the comparison. An object that is merely marked dead still
  // appears under its name.
  for (std::int32_t id : Manager().liveEnemies_) names.push_back(Find(id) ? Find(id)->name_ : "?");
  return names;
}

TEST(EncounterTrigger, ThePlayerOnAnEdgeOrCornerStartsItAndJustOutsideDoesNot) {
  struct Case {
    float x, y;
    bool starts;
  };
  // The rectangle includes its border, so x = 1000 starts the encounter and x = 1000.5 does not.
  // Half units are exact in a float, so no rounding blurs the edge cases.
  for (const Case c : {Case{0, 0, true}, Case{1000, 500, true}, Case{0, 500, true}, Case{500, 0, true},
                       Case{1000, 250, true}, Case{-0.5f, 250, false}, Case{500, 500.5f, false},
                       Case{1000.5f, 0, false}}) {
    ShippedWorld world;
    world.AddPlayer(c.x, c.y);
    Manager().encounters_ = {Arena({{Basmu(500, 250)}})};
    // The capture ends before the first expectation, otherwise the text of a failed check would be
    // swallowed along with the manager's own message.
    testing::internal::CaptureStdout();
    Manager().Update(0.016f);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(Manager().encounters_[0].active_, c.starts) << c.x << ", " << c.y;
    EXPECT_EQ(out, c.starts ? "Encounter Active\n" : "") << c.x << ", " << c.y;
    EXPECT_EQ(Manager().liveEnemies_.size(), c.starts ? 1u : 0u);
  }
}

TEST(EncounterTrigger, OneWavePicksASmallBattleAndMorePickALargeOne) {
  struct Case {
    int waves;
    float levelState;
    const char* selector;
    int choices;
  };
  // The boundary lies between one and two waves. Two and three waves share the same level state
  // and the same selector.
  for (const Case c : {Case{1, 2, "SmallBattleSelect", 4}, Case{2, 3, "LargeBattleSelection", 7},
                       Case{3, 3, "LargeBattleSelection", 7}}) {
    for (unsigned seed : {1u, 2u, 3u}) {
      ShippedWorld world;
      world.AddPlayer(500, 250);
      ShippedWorld::StartMusic();
      // Parentheses choose the count-and-value constructor, giving c.waves equal waves of one
      // enemy apiece.
      Manager().encounters_ = {Arena(std::vector<std::vector<SpawnInfo>>(c.waves, {Basmu(100, 100)}))};
      // The generator is seeded twice: once to work out the draw the manager will make, then again
      // so that the update sees the same number. A draw of 9 would give 1 out of 4 choices and 2
      // out of 7. An extra draw in the manager before the selection would break this prediction.
      Random::Seed(seed);
      const int expected = Random::Next() % c.choices;
      Random::Seed(seed);
      testing::internal::CaptureStdout();
      Manager().Update(0.016f);
      testing::internal::GetCapturedStdout();
      EXPECT_EQ(ShippedWorld::Music("LevelStates"), c.levelState) << c.waves;
      EXPECT_EQ(ShippedWorld::Music(c.selector), static_cast<float>(expected)) << c.waves << " waves, seed " << seed;
      EXPECT_EQ(ShippedWorld::Listed("BarrierUp"), 1);
      EXPECT_EQ(ShippedWorld::Listed("WaveComplete"), 0) << "the first wave comes silently";
    }
  }
}

TEST(EncounterWaves, EachWaveFollowsTheLastOneDeadAndTheClearDropsTheBarriers) {
  ShippedWorld world;
  world.AddPlayer(500, 250);
  ShippedWorld::StartMusic();
  Manager().encounters_ = {Arena({{Basmu(100, 100), Fly(900, 100)}, {Basmu(500, 400)}, {Fly(200, 300)}})};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  testing::internal::GetCapturedStdout();
  // This reference points into the manager's vector and is good only until the encounter is
  // cleared. The checks after the final update therefore use the manager and the fence pointer,
  // never arena.
  Encounter& arena = Manager().encounters_[0];
  ASSERT_EQ(arena.barrierIds_.size(), 1u);
  GameObject* fence = Find(arena.barrierIds_[0]);
  ASSERT_NE(fence, nullptr);
  EXPECT_EQ(fence->Position(), glm::vec4(500, 900, 0, 1));
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"Basmu", "Fly"}));
  EXPECT_EQ(arena.wavesSpawned_, 1);
  // Spawning only requests the state. No enemy is updated in this test, so the request is still
  // waiting in nextState_.
  for (std::int32_t id : Manager().liveEnemies_) {
    EXPECT_EQ(Find(id)->GetBehavior<EnemyBehavior>()->nextState_, EnemyBehavior::kSpawn);
  }

  // Marking an enemy dead does not touch the list. It is the next update that drops it, leaving
  // Fly alone and holding back the second wave.
  Find(Manager().liveEnemies_[0])->alive_ = false;
  Manager().Update(0.016f);
  EXPECT_EQ(arena.wavesSpawned_, 1) << "one of the wave still fights";
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"Fly"}));

  // When wave 2 is released, one wave is complete and the music parameter is 1. When wave 3 is
  // released, both figures are 2. The clear below adds the third completion sound but puts the
  // parameter back to 0.
  for (int wave = 2; wave <= 3; ++wave) {
    Manager().KillLiveEnemies();
    Manager().Update(0.016f);
    EXPECT_EQ(arena.wavesSpawned_, wave);
    EXPECT_EQ(ShippedWorld::Music("LargeBattleWaves"), static_cast<float>(wave - 1));
    EXPECT_EQ(ShippedWorld::Listed("WaveComplete"), wave - 1);
  }
  EXPECT_FALSE(Manager().encounterCleared_);
  Manager().KillLiveEnemies();
  Manager().Update(0.016f);
  EXPECT_TRUE(Manager().encounters_.empty()) << "gone for good";
  EXPECT_TRUE(Manager().encounterCleared_);
  // Clearing marks the barrier dead and leaves the object in place, which is why the old pointer
  // can still be read.
  EXPECT_FALSE(fence->alive_);
  EXPECT_EQ(ShippedWorld::Listed("BarrierDown"), 1);
  EXPECT_EQ(ShippedWorld::Listed("WaveComplete"), 3);
  EXPECT_EQ(ShippedWorld::Music("LevelStates"), 1);
  EXPECT_EQ(ShippedWorld::Music("LargeBattleWaves"), 0);
  // These two values live outside the manager. A count of exactly 1, here and in the next test,
  // relies on a new world starting from zero.
  EXPECT_EQ(EncountersCleared, 1);
  EXPECT_EQ(BasmuMaxHP, 3);
}

TEST(EncounterWaves, AnEncounterWithoutWavesIsClearedAtTheNextUpdate) {
  ShippedWorld world;
  world.AddPlayer(500, 250);
  Manager().encounters_ = {Arena({})};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Encounter Active\n");
  ASSERT_EQ(Manager().encounters_.size(), 1u);
  const std::int32_t fence = Manager().encounters_[0].barrierIds_.at(0);
  // The first update only activates the encounter and raises its fence. The second finds no live
  // enemy and 0 of 0 waves left to release, so it clears. The fence id was copied beforehand
  // because the encounter holding it disappears.
  Manager().Update(0.016f);
  EXPECT_TRUE(Manager().encounters_.empty());
  EXPECT_FALSE(Find(fence)->alive_);
  EXPECT_EQ(EncountersCleared, 1);
}

TEST(EncounterWaves, TwoActiveEncountersWaitForEachOthersEnemies) {
  ShippedWorld world;
  world.AddPlayer(500, 250);
  // There is one live list for the whole manager, not one per encounter, so either encounter's
  // survivor holds back the other's next wave.
  Manager().encounters_ = {Arena({{Basmu(100, 100)}, {Basmu(200, 100)}}), Arena({{Fly(900, 100)}, {Fly(800, 100)}})};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Encounter Active\nEncounter Active\n");
  ASSERT_EQ(LiveNames(), (std::vector<std::string>{"Basmu", "Fly"}));
  Find(Manager().liveEnemies_[0])->alive_ = false;  // the first encounter's enemy
  Manager().Update(0.016f);
  EXPECT_EQ(Manager().encounters_[0].wavesSpawned_, 1) << "the other's enemy still lives";
  EXPECT_EQ(Manager().encounters_[1].wavesSpawned_, 1);
  Manager().KillLiveEnemies();
  // Encounters are handled in list order. The first sees an empty list and releases its second
  // wave, which refills the list before the second encounter looks at it, giving counts of 2 and
  // 1.
  Manager().Update(0.016f);
  EXPECT_EQ(Manager().encounters_[0].wavesSpawned_, 2);
  EXPECT_EQ(Manager().encounters_[1].wavesSpawned_, 1) << "the first encounter's new wave is alive by now";
}

TEST(EncounterWaves, SceneryInAWaveCountsUntilRemovedAndOtherKindsBuildNothing) {
  ShippedWorld world;
  world.AddPlayer(500, 250);
  // Kind 7 builds nothing although the name is a real enemy, so this wave of two entries puts one
  // object in the live list. That object is a fence, which holds up the next wave just as an enemy
  // would.
  Manager().encounters_ = {Arena({{Fence(100, 100), SpawnInfo{"Basmu", 7, {0, 0, 0, 1}}}, {Basmu(0, 0)}},
                                 {SpawnInfo{"BarrierNE", 0, {0, 0, 0, 1}}})};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(Manager().encounters_[0].barrierIds_.empty()) << "a barrier of no buildable kind raises nothing";
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"BarrierNE"}));
  Manager().Update(0.016f);
  EXPECT_EQ(Manager().encounters_[0].wavesSpawned_, 1);
  // After this the id no longer finds an object. The manager has to treat a missing object like a
  // dead one, or the wave would never end.
  ShippedWorld::Delete(*Find(Manager().liveEnemies_[0]));  // deleted rather than marked dead
  Manager().Update(0.016f);
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"Basmu"}));
}

TEST(EncounterReset, AfterTheGuardiansDeathTheArenaStartsAgainFromTheFirstWave) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(500, 250);
  ShippedWorld::StartMusic();
  // The first encounter has no waves, so it is cleared on the second update and sets
  // encounterCleared_. Without it the flag would already be false before the reset, and the check
  // on it would prove nothing.
  Manager().encounters_ = {Arena({}, {}), Arena({{Basmu(100, 100)}, {Fly(900, 100)}})};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  Manager().KillLiveEnemies();
  Manager().Update(0.016f);  // the empty one is cleared, the other releases its second wave
  const std::string started = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(Manager().encounterCleared_);
  ASSERT_EQ(Manager().encounters_.size(), 1u);
  Encounter& arena = Manager().encounters_[0];
  ASSERT_EQ(arena.wavesSpawned_, 2);
  const std::int32_t oldFence = arena.barrierIds_.at(0);
  const std::int32_t oldFly = Manager().liveEnemies_.at(0);

  // A reset keeps the encounter in the list, so the reference to it stays good. Its barriers and
  // enemies are marked dead rather than deleted, which lets the old ids still be looked up.
  Manager().ResetEncounters();
  EXPECT_FALSE(arena.active_);
  EXPECT_EQ(arena.wavesSpawned_, 0);
  EXPECT_TRUE(arena.barrierIds_.empty());
  EXPECT_TRUE(Manager().liveEnemies_.empty());
  EXPECT_FALSE(Find(oldFence)->alive_);
  EXPECT_FALSE(Find(oldFly)->alive_);
  EXPECT_FALSE(Manager().encounterCleared_);
  EXPECT_EQ(ShippedWorld::Music("LevelStates"), 1);

  MovePlayer(player, 500, 300);  // still in the rectangle: it starts over at once
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  // Two lines came from the first start and one from the restart. A fourth would mean that the
  // reset had brought back the encounter already cleared.
  EXPECT_EQ(started + testing::internal::GetCapturedStdout(), "Encounter Active\nEncounter Active\nEncounter Active\n");
  EXPECT_TRUE(arena.active_);
  ASSERT_EQ(arena.barrierIds_.size(), 1u);
  EXPECT_NE(arena.barrierIds_[0], oldFence) << "new barriers";
  EXPECT_EQ(LiveNames(), (std::vector<std::string>{"Basmu"})) << "from the first wave";
}

TEST(EncounterPlayer, WithNoPlayerNothingStartsAndNoWaveIsReleased) {
  ShippedWorld world;
  GameObject& player = world.AddPlayer(500, 250);
  Manager().encounters_ = {Arena({{Basmu(100, 100)}, {Basmu(200, 100)}}), Arena({{Fly(0, 0)}})};
  // Moved far away, the second encounter stays idle during the first update while the player is
  // still present.
  Manager().encounters_[1].lowerLeft_ = {5000, 5000};
  Manager().encounters_[1].upperRight_ = {6000, 6000};
  testing::internal::CaptureStdout();
  Manager().Update(0.016f);
  Manager().KillLiveEnemies();
  ShippedWorld::Delete(player);  // e.g. the level left for the menu mid-fight
  // The rectangle now contains the origin too, so treating a missing player as one standing at (0,
  // 0) would start this encounter. The first encounter's enemy is dead as well, so only the
  // missing player holds back its second wave.
  Manager().encounters_[1].lowerLeft_ = {-1e6f, -1e6f};  // now covering everything
  for (int i = 0; i < 3; ++i) Manager().Update(0.016f);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Encounter Active\n");
  EXPECT_TRUE(Manager().liveEnemies_.empty());
  EXPECT_EQ(Manager().encounters_[0].wavesSpawned_, 1);
  EXPECT_FALSE(Manager().encounters_[1].active_);
}

TEST(EncounterFile, TheFileGivesEveryEncounterItsFieldsAndAFaultyOneNamesItself) {
  TempDir dir;
  const std::string good = dir.Write("encounters.json", R"({"value0": [
    {"name_": "Glade", "lowerLeft_": {"x": -10, "y": -20}, "upperRight_": {"x": 30, "y": 40},
     "barriers_": [{"objectName": "BarrierNW", "objectType": 1, "spawnPos": {"x": 1, "y": 2, "z": 0, "w": 1}}],
     "waves_": [[{"objectName": "Basmu", "objectType": 3, "spawnPos": {"x": 5, "y": 6, "z": 0, "w": 1}}], []]},
    {"name_": "Empty", "lowerLeft_": {"x": 0, "y": 0}, "upperRight_": {"x": 0, "y": 0}, "barriers_": [], "waves_": []}
  ]})");
  EncounterManager& manager = Manager();
  // Five leftover entries show that loading replaces the list instead of adding to it: the result
  // must be 2, not 7.
  manager.encounters_.resize(5);
  manager.LoadEncounters(good);
  ASSERT_EQ(manager.encounters_.size(), 2u);
  const Encounter& glade = manager.encounters_[0];
  EXPECT_EQ(glade.name_, "Glade");
  EXPECT_EQ(glade.lowerLeft_, glm::vec2(-10, -20));
  EXPECT_EQ(glade.upperRight_, glm::vec2(30, 40));
  ASSERT_EQ(glade.barriers_.size(), 1u);
  EXPECT_EQ(glade.barriers_[0].objectName, "BarrierNW");
  EXPECT_EQ(glade.barriers_[0].spawnPos, glm::vec4(1, 2, 0, 1));
  ASSERT_EQ(glade.waves_.size(), 2u);
  EXPECT_EQ(glade.waves_[0].at(0).objectType, 3);
  EXPECT_FALSE(glade.active_);
  EXPECT_EQ(glade.wavesSpawned_, 0);

  // The waves_ key is left out, which makes cereal throw while reading. The loop also tries a file
  // that does not exist, and both failures must arrive as the same exception type.
  const std::string missingKey = dir.Write("bad.json", R"({"value0": [{"name_": "NoWaves",
    "lowerLeft_": {"x": 0, "y": 0}, "upperRight_": {"x": 1, "y": 1}, "barriers_": []}]})");
  for (const std::string& path : {missingKey, dir.path() + "/absent.json"}) {
    try {
      manager.LoadEncounters(path);
      ADD_FAILURE() << "read " << path;
    } catch (const cereal::Exception& e) {
      // Searching backwards from position 0 can match only at the start, so this checks that the
      // message begins with the path.
      EXPECT_EQ(std::string(e.what()).rfind(path + ": ", 0), 0u) << e.what();
    }
  }
}

}  // namespace
