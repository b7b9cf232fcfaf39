/*
 * Builds characters from module files written to a temporary data directory and checks what the
 * constructor puts together. Colliders and a behaviour are required, health is optional, and a
 * name containing "Projectile" demands a projectile behaviour and starts its timers. The object
 * manager matters too: an ordinary character looks there for a player to target while it is being
 * constructed.
 */
#include "gameplay/NPCObject.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameObjectManager.h"
#include "core/TimerModule.h"
#include "gameplay/Behavior.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/ProjectileBehavior.h"
#include "support/ExpectEngineError.h"
#include "support/ObjectFixture.h"

namespace {

// A plain behaviour: enough for an ordinary character, but of the wrong class for a projectile.
const std::string kStandStill = ObjectFixture::Record("EBehavior", R"("behaviorType_": 3)");
const std::string kHealth =
    ObjectFixture::Record("Hitpoints", R"("currHP_": 2, "prevHP_": 2, "deltaHP_": 0, "minHP_": 0, "maxHP_": 2)");

// Builds a projectile record with its three durations in seconds. The callers use 0.5, 0.25 and
// 0.125, which survive the trip through text exactly and can be compared with EXPECT_EQ.
std::string Flight(float life, float fade, float hit) {
  return ObjectFixture::Record("ProjectileBehavior", R"("Behavior": {"Module": {}, "behaviorType_": 4}, "lifeTime_": )" +
                                                         std::to_string(life) + R"(, "fadeTime_": )" +
                                                         std::to_string(fade) + R"(, "hitTime_": )" +
                                                         std::to_string(hit));
}

// The three files that a character cannot do without. Health is left out, so a test that wants it
// adds "HealthModule" itself.
std::map<std::string, std::string> Character(const std::string& behavior) {
  return {{"SquareCollider", ObjectFixture::Box(true, 50, 50)},
          {"CircleCollider", ObjectFixture::Circle(20)},
          {"Behavior", behavior}};
}

// Keeps the order of modules_, so comparing the result checks the order of assembly as well as the
// set of modules.
std::vector<ModuleType> Kinds(const GameObject& object) {
  std::vector<ModuleType> kinds;
  for (const Module* module : object.modules_) kinds.push_back(module->type_);
  return kinds;
}

// The target is looked up once, in the constructor. The character built before the player keeps
// target 0, and the one built afterwards gets the player's id.
TEST(NPCObject, AssemblesInOrderAndAimsAtThePlayerPresentWhenBuilt) {
  ObjectFixture data;
  auto healthy = Character(kStandStill);
  // The file is called "HealthModule" while the module it yields has the type Hitpoints.
  healthy["HealthModule"] = kHealth;
  data.Define("Basmu", healthy);
  data.Define("Kodama1", Character(kStandStill));

  NPCObject early("Basmu");
  EXPECT_EQ(early.type_, ObjectType::NPCObject);
  EXPECT_EQ(early.name_, "Basmu");
  EXPECT_EQ(Kinds(early), (std::vector<ModuleType>{ModuleType::Physics, ModuleType::Transform,
                                                   ModuleType::GraphicsModule, ModuleType::TimerModule,
                                                   ModuleType::SquareCollider, ModuleType::CircleCollider,
                                                   ModuleType::Behavior, ModuleType::Hitpoints}));
  EXPECT_EQ(early.GetModule(ModuleType::Behavior)->owner_, &early);
  EXPECT_EQ(early.GetBehavior<Behavior>()->target_, 0) << "no player yet";
  EXPECT_EQ(early.Get<Hitpoints>()->currHP_, 2);

  // The manager takes the player over; the plain pointer is kept to compare ids below.
  GameObject* player = data.Build("Player", 0).release();
  GameObjectManager::GetInstance()->AddObject(player);
  NPCObject late("Kodama1");
  EXPECT_EQ(late.GetBehavior<Behavior>()->target_, player->id_);
  EXPECT_EQ(late.Get<Hitpoints>(), nullptr) << "no health file, no hitpoints";
  EXPECT_TRUE(late.Get<TimerModule>()->timers_.empty()) << "only projectiles start clocks";
}

// Each failure is expected to carry code 49 and a message naming the part. "OddProjectile" has the
// plain behaviour that suffices elsewhere, but its name calls for a projectile behaviour, and that
// has a message of its own.
TEST(NPCObject, AMissingPartIsCode49) {
  struct Case {
    std::string name;
    std::string without;
    std::string behavior;
    std::string message;
  };
  const Case cases[] = {
      {"NoBox", "SquareCollider", kStandStill, "NPCObject's SQUAREcollider module was not created."},
      {"NoCircle", "CircleCollider", kStandStill, "NPCObject's CircleCollider module was not created."},
      {"NoMind", "Behavior", kStandStill, "NPCObject's behavior module was not created."},
      // a box record where the behaviour belongs counts as no behaviour
      {"WrongMind", "", ObjectFixture::Box(true, 1, 1), "NPCObject's behavior module was not created."},
      {"OddProjectile", "", kStandStill, "NPCObject's projectile behavior module was not created."},
  };
  for (const Case& c : cases) {
    ObjectFixture data;
    auto files = Character(c.behavior);
    // Works on this case's own copy of the files, so the next case starts from the complete set.
    files.erase(c.without);
    data.Define(c.name, files);
    SCOPED_TRACE(c.name);
    ExpectEngineErrorLedBy([&] { NPCObject npc(c.name); }, 49, c.message);
  }
}

// The word is matched anywhere in the name, as "oddProjectileX" shows. The timer ids 0, 1 and 2
// follow the order life, fade, hit, and the behaviour keeps them to find its clocks again.
TEST(NPCObject, AnyNameHoldingProjectileStartsTheThreeClocksAndKeepsNoTarget) {
  for (const char* name : {"PlayerProjectile", "EnemyProjectile", "oddProjectileX"}) {
    ObjectFixture data;
    // A player is present on purpose: an ordinary character would target it, so the 0 below shows
    // that a projectile does not.
    GameObjectManager::GetInstance()->AddObject(data.Build("Player", 0).release());
    data.Define(name, Character(Flight(0.5f, 0.25f, 0.125f)));
    NPCObject shot(name);
    auto* flight = shot.GetBehavior<ProjectileBehavior>();
    ASSERT_NE(flight, nullptr) << name;
    EXPECT_EQ((std::vector<int>{flight->lifeTimer_, flight->fadeTimer_, flight->hitTimer_}),
              (std::vector<int>{0, 1, 2}))
        << name;
    std::vector<float> remaining;
    for (const TimerModule::Timer& timer : shot.Get<TimerModule>()->timers_) remaining.push_back(timer.remaining_);
    // No update has run, so each clock still holds its full duration.
    EXPECT_EQ(remaining, (std::vector<float>{0.5f, 0.25f, 0.125f})) << name;
    EXPECT_EQ(flight->target_, 0) << "the shooter sets it";
  }
}

}  // namespace
