/*
 * Steps KodamaBehavior by hand through waiting, following, cowering and rescue, and checks the
 * sounds, emitters, animations and velocity that go with each change. A test places a player,
 * spirits and perhaps a tree in the shared object manager, then writes requests into nextState_
 * and calls Update, which applies them. Sounds, effects, encounters and level progress are read
 * from singletons, so the order of setup matters: a tree and its spirits must exist before
 * LinkKodamas joins them, and a spirit is settled into Idle before it is touched. The last test
 * loads tuning values from written module files instead.
 */
#include "gameplay/KodamaBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/GameObjectManager.h"
#include "core/ModuleLoader.h"
#include "core/SoundSystem.h"
#include "gameplay/ElderKodamaBehavior.h"
#include "gameplay/EncounterManager.h"
#include "gameplay/Hitpoints.h"
#include "gameplay/LevelProgress.h"
#include "core/Physics.h"
#include "gameplay/PlayerBehavior.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/TextureManager.h"
#include "graphics/animation/VFXManager.h"
#include "platform/audio/BankFile.h"
#include "support/AudioFixture.h"
#include "support/ParticleFixture.h"

namespace {

// Suffixes of the follow animations. A following spirit has eight directions, so an animation is
// registered for each of these, for example "Kodama1FollowNE".
const char* const kFacings[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};

// A player (health only), spirits and (optionally) the tree in the object manager, with the
// spirits' sounds, animations, effects and emitter archetypes.
class Spirits {
 public:
  // The player is released to the object manager, which holds it from then on. player_ and health_
  // are plain pointers into it, taken before the release.
  Spirits() {
    InitializeSpiritSound();
    for (const char* name : {"KodamaLights", "Heal", "KodamaHouseLit03"}) particles_.Add(DotArchetype(name, 1, 1));
    VFXManager::GetInstance()->definitions_["vfx_KodamaHouse03"] = VFXData{"vfx_KodamaHouse03", false, false, {}};
    TextureManager::GetInstance()->AddTextureRecord("vfx_KodamaHouse03", Texture{0, 256, 256, 1, 1});
    AnimationManager::GetInstance()->AddAnimation({"vfx_KodamaHouse03", 1, 0.1f, true});
    auto player = data_.Build("Player", 0);
    player_ = player.get();
    health_ = Attach(*player_, new Hitpoints());
    // One hit point out of five leaves room for the rescue's heal to show: currHP_ must climb from
    // 1 to 5.
    health_->maxHP_ = 5;
    health_->currHP_ = 1;
    GameObjectManager::GetInstance()->AddObject(player.release());
  }
  // Animations are registered under the spirit's own name, so "Kodama3" gets "Kodama3Idle",
  // "Kodama3Cower" and the eight "Kodama3Follow" ones. The behaviour is attached before the object
  // goes to the manager, and it refers to the player by id, not by pointer. The returned reference
  // is good for as long as the manager keeps the object.
  KodamaBehavior& AddSpirit(const std::string& name, float x, float y) {
    AnimationManager* animations = AnimationManager::GetInstance();
    for (const char* state : {"Idle", "Cower"}) animations->AddAnimation({name + state, 4, 0.1f, true});
    for (const char* facing : kFacings) animations->AddAnimation({name + "Follow" + facing, 4, 0.1f, true});
    auto spirit = data_.Build(name, 3, x, y);
    // Idle and Cower have one animation without a facing suffix, so the spirit starts with a
    // single direction. Following raises this to 8.
    spirit->Get<GraphicsModule>()->numDirections_ = 1;
    auto* behavior = Attach(*spirit, new KodamaBehavior());
    behavior->target_ = player_->id_;
    GameObjectManager::GetInstance()->AddObject(spirit.release());
    return *behavior;
  }
  // The reference is taken before release() empties the unique_ptr. Add the tree before calling
  // LinkKodamas, which looks it up to fill in tree_.
  GameObject& AddTree(float x, float y) {
    auto tree = data_.Build("KodamaTree", 1, x, y);
    GameObject& placed = *tree;
    GameObjectManager::GetInstance()->AddObject(tree.release());
    return placed;
  }
  // Two updates: through Start into Idle.
  static void Settle(KodamaBehavior& spirit) {
    spirit.Update(0.0f);
    spirit.Update(0.0f);
  }
  // Touched by the player, then one update.
  static void Touch(KodamaBehavior& spirit) {
    // Writing the request directly stands for the contact, so no collider or overlap has to be set
    // up.
    spirit.nextState_ = KodamaBehavior::kFollow;
    spirit.Update(0.0f);
  }
  // Both the owner and the archetype must match, since the player, the tree and the spirits can
  // carry emitters at the same time. The bool adds 0 or 1 to the count.
  int Emitters(const std::string& archetype, const GameObject& on) const {
    int count = 0;
    for (const Emitter* emitter : particles_.manager_->emitters_) {
      count += emitter->owner_ == &on && emitter->archetype_->name_ == archetype;
    }
    return count;
  }
  // Counts entries still in the active list, by the short name: the event
  // "event:/Kodama/FoundKodama" is listed as "FoundKodama". Two plays of one event count as 2
  // while both are listed.
  static int Played(const std::string& event) {
    int count = 0;
    for (const ActiveSound& sound : SoundSystem::GetInstance()->activeSounds_) count += sound.name_ == event;
    return count;
  }
  // Replaces the whole list with one encounter, so an earlier call leaves nothing behind.
  // encounterCleared_ is not touched here and has to be set separately.
  static void SetEncounter(bool active) {
    EncounterManager* encounters = EncounterManager::GetInstance();
    Encounter encounter;
    encounter.active_ = active;
    encounters->encounters_.assign(1, encounter);
  }

  ParticleFixture particles_;
  ObjectFixture data_;
  GameObject* player_ = nullptr;
  Hitpoints* health_ = nullptr;

 private:
  // Writes a small bank with one bus, one tone and two events, plus the GUID list that names them,
  // then loads both from the temporary directory. The old sound system is destroyed first, so that
  // Played starts from a fresh instance.
  void InitializeSpiritSound() {
    SoundSystem::DestroyInstance();
    audio::BankData bank;
    bank.buses.push_back({"bus:/", "", 1.0f});
    bank.samples.push_back(ToneSample("tone", 800, 8000));
    std::ofstream guids(sound_.path() + "/GUIDs.txt");
    guids << "{00000000-0000-0000-0000-000000000000} bus:/\n";
    for (const char* name : {"FoundKodama", "KodamaRescued"}) {
      const std::string path = std::string("event:/Kodama/") + name;
      bank.events.push_back(SimpleEvent(path, true, "tone", false));
      guids << "{00000000-0000-0000-0000-000000000000} " << path << "\n";
    }
    // Closing flushes the list to disk. Left to the destructor, that would happen after
    // InitializeFrom had read the file.
    guids.close();
    std::filesystem::create_directories(sound_.path() + "/Banks");
    audio::WriteBankFile(sound_.path() + "/Banks/Kodama.bank", bank);
    SoundSystem::GetInstance()->InitializeFrom(sound_.path() + "/GUIDs.txt", sound_.path() + "/Banks");
  }

  TempDir sound_;
};

glm::vec4 Velocity(const KodamaBehavior& spirit) { return spirit.owner_->Get<Physics>()->velocity_; }

// A new spirit has state_ kIdle and nextState_ kStart, so its first update runs the exit from Idle
// although Idle was never entered. That exit must cope with a spirit that has no Emitter module
// yet.
TEST(KodamaBehavior, FirstUpdateLeavesIdleWithoutLightsThenIdleLightsThem) {
  Spirits f;
  KodamaBehavior& spirit = f.AddSpirit("Kodama3", 0, 2000);
  ASSERT_EQ(spirit.owner_->GetModule(ModuleType::Emitter), nullptr);
  spirit.Update(0.0f);  // leaves Idle, whose lights were never lit
  EXPECT_EQ(spirit.state_, KodamaBehavior::kStart);
  EXPECT_EQ(spirit.owner_->Get<GraphicsModule>()->currentAnimation_, "Kodama3Idle");
  EXPECT_EQ(f.Emitters("KodamaLights", *spirit.owner_), 0);
  spirit.Update(0.0f);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kIdle);
  EXPECT_EQ(f.Emitters("KodamaLights", *spirit.owner_), 1);
  // A velocity is put in first, so the zero afterwards shows that Idle writes it and not merely
  // that nothing had moved the spirit.
  spirit.owner_->Get<Physics>()->velocity_ = glm::vec4(5.0f);
  spirit.Update(0.1f);
  EXPECT_EQ(Velocity(spirit), glm::vec4(0.0f)) << "an idle spirit stands";
}

// Places the player at 0.6 and 0.8 of the distance, a 3-4-5 triangle: for 700 that is (420, 560),
// exactly 700 away, and x / y is 0.75 in each case. The 260 case lies inside followRange_ but
// still walks, because standing begins at 250.
TEST(KodamaBehavior, FollowSpeedDependsOnHowFarBehindTheSpiritIs) {
  struct Case {
    float distance;
    float speed;
  };
  // followRange_ 300: inside 250 it stands, inside 600 it walks, beyond that it hurries.
  for (const Case c : {Case{700, 900}, Case{500, 300}, Case{260, 300}, Case{200, 0}}) {
    Spirits f;
    KodamaBehavior& spirit = f.AddSpirit("Kodama1", 0, 0);
    Place(*f.player_, 0.6f * c.distance, 0.8f * c.distance);
    Spirits::Settle(spirit);
    Spirits::Touch(spirit);
    // Starts from a non-zero velocity, so that the 200 case must actually be stopped.
    spirit.owner_->Get<Physics>()->velocity_ = glm::vec4(1.0f);
    spirit.Update(0.1f);
    ASSERT_EQ(spirit.state_, KodamaBehavior::kFollow) << c.distance;
    const glm::vec4 v = Velocity(spirit);
    EXPECT_NEAR(std::hypot(v.x, v.y), c.speed, 1e-3f) << c.distance;
    // The standing case has no direction to check: its ratio would be 0 / 0.
    if (c.speed > 0) {
      EXPECT_NEAR(v.x / v.y, 0.75f, 1e-4f) << "towards the player; " << c.distance;
    }
  }
}

// Spirit and target share one position, so the direction has zero length and normalising it would
// give NaN. NaN compares unequal to everything, so both equality checks would catch it.
TEST(KodamaBehavior, SteeringOntoThePlayersOwnSpotGivesNoVelocity) {
  Spirits f;
  KodamaBehavior& spirit = f.AddSpirit("Kodama1", 40, 40);
  Place(*f.player_, 40, 40);
  spirit.owner_->Get<Physics>()->velocity_ = glm::vec4(3.0f);
  EXPECT_EQ(spirit.MoveTowardTarget(), 0.0f);
  EXPECT_EQ(Velocity(spirit), glm::vec4(0.0f));
}

TEST(KodamaBehavior, TouchFollowsAndThePlayersDeathSendsItBackToItsLights) {
  Spirits f;
  KodamaBehavior& spirit = f.AddSpirit("Kodama2", 0, 200);
  Spirits::Settle(spirit);
  Spirits::Touch(spirit);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kFollow);
  EXPECT_TRUE(spirit.found_);
  EXPECT_EQ(Spirits::Played("FoundKodama"), 1);
  EXPECT_EQ(f.Emitters("KodamaLights", *spirit.owner_), 0) << "the lights go when it follows";
  GraphicsModule& graphics = *spirit.owner_->Get<GraphicsModule>();
  // The request names the animation without a facing, while the registered ones end in one, such
  // as "Kodama2FollowE".
  EXPECT_EQ(graphics.numDirections_, 8);
  EXPECT_EQ(graphics.requestedAnimation_, "Kodama2Follow");

  // Up to here the player has health but no behaviour, so the spirit has also followed a player
  // without one. The state is set by hand and the player's own update is not run.
  auto* player = Attach(*f.player_, new PlayerBehavior());
  player->state_ = PlayerBehavior::kDeath;
  spirit.Update(0.1f);
  spirit.Update(0.1f);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kIdle);
  EXPECT_EQ(graphics.numDirections_, 1);
  EXPECT_EQ(graphics.currentAnimation_, "Kodama2Idle");
  EXPECT_EQ(f.Emitters("KodamaLights", *spirit.owner_), 1);

  // The player must be out of kDeath before the next touch, or following would end again. The
  // sound count reaches 2 because the first play is still listed.
  player->state_ = PlayerBehavior::kIdle;
  Spirits::Touch(spirit);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kFollow);
  EXPECT_EQ(Spirits::Played("FoundKodama"), 2);
}

// Following resumes when the spirit was found and the encounter was cleared; with either one
// missing it goes back to Idle. The failure text prints the two flags side by side, so "10" means
// found but not cleared.
TEST(KodamaBehavior, AfterCoweringOnlyAFoundSpiritOfAClearedEncounterFollowsAgain) {
  struct Case {
    bool found;
    bool cleared;
    int after;
  };
  for (const Case c : {Case{true, true, KodamaBehavior::kFollow}, Case{true, false, KodamaBehavior::kIdle},
                       Case{false, true, KodamaBehavior::kIdle}}) {
    Spirits f;
    KodamaBehavior& spirit = f.AddSpirit("Kodama4", 0, 500);
    Spirits::Settle(spirit);
    if (c.found) Spirits::Touch(spirit);
    // The encounter starts after the touch, so the first two cases cower out of Follow and the
    // third out of Idle.
    Spirits::SetEncounter(true);
    spirit.Update(0.1f);
    spirit.Update(0.1f);
    ASSERT_EQ(spirit.state_, KodamaBehavior::kCower) << c.found << c.cleared;
    EXPECT_EQ(Velocity(spirit), glm::vec4(0.0f));
    EXPECT_EQ(spirit.owner_->Get<GraphicsModule>()->currentAnimation_, "Kodama4Cower");
    // Cleared, or reset by the player's death (which clears the flag).
    Spirits::SetEncounter(false);
    // Set before the updates, because the spirit decides where to go once it sees that no
    // encounter is active.
    EncounterManager::GetInstance()->encounterCleared_ = c.cleared;
    spirit.Update(0.1f);
    spirit.Update(0.1f);
    EXPECT_EQ(spirit.state_, c.after) << c.found << c.cleared;
  }
}

// The spirit stands 900 units from the tree, which is near enough for a rescue. The number in its
// name picks the house: "Kodama3" lights "KodamaHouseLit03" on the tree and plays
// "vfx_KodamaHouse03", while the heal effect belongs to the player.
TEST(KodamaBehavior, RescueAtTheTreeHealsLightsTheHouseFadesOutAndIsCounted) {
  Spirits f;
  GameObject& tree = f.AddTree(0, 900);
  KodamaBehavior& spirit = f.AddSpirit("Kodama3", 0, 0);
  GameObjectManager* manager = GameObjectManager::GetInstance();
  LevelProgress::GetInstance()->LinkKodamas();
  ASSERT_EQ(spirit.tree_, tree.id_);
  Spirits::Settle(spirit);
  // Started after Settle, since an idle spirit would cower; the touch then takes it to Follow,
  // where the rescue wins over cowering.
  Spirits::SetEncounter(true);  // rescued even in mid-fight
  Spirits::Touch(spirit);
  spirit.Update(0.0f);
  ASSERT_EQ(spirit.state_, KodamaBehavior::kRescued);
  EXPECT_TRUE(spirit.rescued_);
  EXPECT_EQ(f.health_->currHP_, 5);
  EXPECT_EQ(Spirits::Played("KodamaRescued"), 1);
  EXPECT_EQ(f.Emitters("Heal", *f.player_), 1);
  EXPECT_EQ(f.Emitters("KodamaHouseLit03", tree), 1);
  ASSERT_EQ(VFXManager::GetInstance()->active_.size(), 1u);
  EXPECT_EQ(VFXManager::GetInstance()->active_.front().anim_, "vfx_KodamaHouse03");

  spirit.nextState_ = KodamaBehavior::kFollow;  // touched again: locked
  spirit.Update(0.25f);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kRescued);
  // The sprite fades at 2 per second: 0.25 s leaves an alpha of 0.5 and another 0.25 s leaves 0.
  EXPECT_NEAR(spirit.owner_->Get<GraphicsModule>()->color_.w, 0.5f, 1e-5f);
  spirit.Update(0.25f);
  EXPECT_NEAR(spirit.owner_->Get<GraphicsModule>()->color_.w, 0.0f, 1e-5f);

  // The count is taken in the object manager's update, not in the spirit's, so the spirit's own
  // updates above have not moved it.
  manager->Update(0.0f);
  EXPECT_EQ(LevelProgress::GetInstance()->rescuedCount_, 1);
}

// Same steps as the rescue of "Kodama3", but 7 belongs to no house: the state still changes, while
// no effect starts and the tree gets no Emitter module.
TEST(KodamaBehavior, ASpiritWithoutAHouseNumberIsRescuedWithoutLightingOne) {
  Spirits f;
  GameObject& tree = f.AddTree(0, 900);
  KodamaBehavior& spirit = f.AddSpirit("Kodama7", 0, 0);
  LevelProgress::GetInstance()->LinkKodamas();
  Spirits::Settle(spirit);
  Spirits::Touch(spirit);
  spirit.Update(0.0f);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kRescued);
  EXPECT_TRUE(VFXManager::GetInstance()->active_.empty());
  EXPECT_EQ(tree.GetModule(ModuleType::Emitter), nullptr);
}

TEST(KodamaBehavior, ATreeThatNoLongerResolvesRescuesNobody) {
  Spirits f;
  GameObject& tree = f.AddTree(0, 100);
  KodamaBehavior& spirit = f.AddSpirit("Kodama5", 0, 0);
  LevelProgress::GetInstance()->LinkKodamas();
  // Overwritten after LinkKodamas, which would put the real id back. The tree is just 100 units
  // away, so the failed lookup alone prevents the rescue.
  spirit.tree_ = tree.id_ + 1000;
  Spirits::Settle(spirit);
  Spirits::Touch(spirit);
  spirit.Update(0.1f);
  spirit.Update(0.1f);
  EXPECT_EQ(spirit.state_, KodamaBehavior::kFollow);
  EXPECT_FALSE(spirit.rescued_);
}

// Kodamatype_ is 4 for a spirit named "Kodama2", which shows that the value comes from the file
// and not from the name. state_ and nextState_ are not in the record, so they keep the defaults
// that make a first update leave Idle. The loaded modules have no owner object, so the test holds
// them itself.
TEST(KodamaBehavior, TuningIsReadFromTheBehaviourFiles) {
  ObjectFixture data;
  data.WriteModule("Kodama2", "Behavior",
                   ObjectFixture::Record("KodamaBehavior", R"("Behavior": {"Module": {}, "behaviorType_": 2},
                       "Kodamatype_": 4, "speed_": 250, "followRange_": 350)"));
  data.WriteModule("ElderKodama", "Behavior",
                   ObjectFixture::Record("ElderKodamaBehavior", R"("Behavior": {"Module": {}, "behaviorType_": 5},
                       "speed_": 120, "followRange_": 80)"));
  data.Define("Kodama2");
  data.Define("ElderKodama");
  std::unique_ptr<KodamaBehavior> spirit(LoadModuleOf<KodamaBehavior>("Kodama2"));
  ASSERT_NE(spirit, nullptr);
  EXPECT_EQ(spirit->Kodamatype_, 4);
  EXPECT_EQ(spirit->speed_, 250.0f);
  EXPECT_EQ(spirit->followRange_, 350.0f);
  EXPECT_EQ(spirit->state_, KodamaBehavior::kIdle);
  EXPECT_EQ(spirit->nextState_, KodamaBehavior::kStart);
  std::unique_ptr<ElderKodamaBehavior> elder(LoadModuleOf<ElderKodamaBehavior>("ElderKodama"));
  ASSERT_NE(elder, nullptr);
  EXPECT_EQ(elder->behaviorType_, 5);
  EXPECT_EQ(elder->speed_, 120.0f);
  EXPECT_EQ(elder->followRange_, 80.0f);
}

}  // namespace
