/*
 * Drives the object manager singleton through single frames and checks culling, updates, collision
 * pairs, deletion, hooks, lookups and debug overlays. Add builds an object from data the fixture
 * defines, places it and hands it to the manager; a test then calls Update and reads back
 * positions, states or the object list. Removal is deferred: an object marked dead stays listed
 * until a later unpaused update or a Clear, and its pointer dangles from then on. The camera
 * rectangle, pause flag, scenes and hooks outlive a single test, so what a test changes there has
 * to be reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/GameObjectManager.h"
#include "core/ObjectPassHooks.h"
#include "core/CircleCollider.h"
#include "gameplay/CollisionCategory.h"
#include "gameplay/EnemyBehavior.h"
#include "core/Physics.h"
#include "gameplay/ProjectileBehavior.h"
#include "core/SquareCollider.h"
#include "graphics/Camera.h"
#include "core/SceneManager.h"
#include "support/InertEnemy.h"
#include "support/ObjectFixture.h"

namespace {

// An object whose update counts itself and runs a test's action.
class Probe : public GameObject {
 public:
  // Add overwrites this type with its own argument, so it matters for a probe built directly, such
  // as the shot spawned in mid-pass.
  explicit Probe(const std::string& name) : GameObject(name) { type_ = ObjectType::NPCObject; }
  // The modules run before the test's action, so an action that clears alive_ acts on an object
  // that has already moved in this frame.
  void Update(float dt) override {
    ++updates_;
    UpdateModules(dt);
    if (onUpdate_) onUpdate_(*this);
  }
  int updates_ = 0;
  std::function<void(Probe&)> onUpdate_;
};

class GameObjectManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The limit of 100 plus the margin of 400 puts the culling edge at 500 on both axes, which the
    // culling test relies on.
    Camera::GetInstance()->cullRect_ = {-100, -100, 100, 100};
  }
  void TearDown() override {
    SceneManager::GetInstance()->scenes_.clear();
    SceneManager::GetInstance()->levelComplete_ = false;
    // A test's builder captures its local variables by reference, so it must not stay installed
    // once that test has returned.
    manager_->overlayBuilder_ = nullptr;
    isPaused = false;
  }
  // Define has to come before the constructor, which builds the modules from the defined files and
  // throws if a required one is missing. Type, category and place are settled before the manager
  // gets the object. The manager deletes it later, so the returned pointer is good only while the
  // object stays in the list.
  template <class T = Probe>
  T* Add(const std::string& name, float x = 0, float y = 0, int type = 3) {
    data_.Define(name);
    auto* object = new T(name);
    object->type_ = static_cast<ObjectType>(type);
    AssignCollisionCategory(*object);  // as the game's builders do
    Place(*object, x, y);
    manager_->AddObject(object);
    return object;
  }
  static SquareCollider* Box(GameObject& object, bool canMove, float size) {
    auto* box = Attach(object, new SquareCollider());
    box->canMove_ = canMove;
    box->width_ = box->height_ = size;
    return box;
  }
  ObjectFixture data_;
  GameObjectManager* manager_ = GameObjectManager::GetInstance();
};

TEST_F(GameObjectManagerTest, CullingGrowsTheRectangleBy400EdgesIncluded) {
  struct Case {
    float x, y;
    bool on;
  };
  // x = 500 equals 100 + 400 and still counts as on screen; 500.01 is just past it. Each case
  // leaves the other axis at 0, so a failure points to one edge.
  const Case cases[] = {{500, 0, true},   {500.01f, 0, false}, {-500, 0, true}, {-500.01f, 0, false},
                        {0, 500, true},   {0, 500.01f, false}, {0, -500, true}, {0, -500.01f, false}};
  std::vector<Probe*> probes;
  for (const Case& c : cases) probes.push_back(Add("Rock1", c.x, c.y));
  for (Probe* p : probes) EXPECT_FALSE(p->onScreen_);  // until the first culling
  manager_->Update(0.016f);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    EXPECT_EQ(probes[i]->onScreen_, cases[i].on) << cases[i].x << "," << cases[i].y;
  }
}

// The paused update neither deletes nor updates, so both objects remain and kept has run zero
// times. The unpaused one removes doomed and runs kept once, which gives a count of 1 and not 2.
TEST_F(GameObjectManagerTest, DeadObjectsGoAtTheNextUnpausedUpdate) {
  Probe* doomed = Add("Rock1");
  Probe* kept = Add("Rock2");
  doomed->alive_ = false;
  isPaused = true;
  manager_->Update(0.016f);
  EXPECT_EQ(manager_->objects_.size(), 2u);
  EXPECT_EQ(kept->updates_, 0);
  isPaused = false;
  manager_->Update(0.016f);
  ASSERT_EQ(manager_->objects_.size(), 1u);
  EXPECT_EQ(manager_->objects_[0], kept);
  EXPECT_EQ(kept->updates_, 1);
}

TEST_F(GameObjectManagerTest, ObjectsAddedDuringThePassWaitForTheNextFrame) {
  // A spawner drops a mover onto a static box that comes after it in the list.
  Probe* spawner = Add("Spawner");
  // The wall's turn comes after the spawner's, when the shot is already with the manager. A pass
  // that picked up new objects at once would test the two against each other in this same frame.
  Probe* wall = Add("Wall", 0, 0, 1);
  Box(*wall, false, 100);
  Probe* spawned = nullptr;
  spawner->onUpdate_ = [&](Probe&) {
    // Without this guard the second update would add another shot, and spawned would no longer
    // point to the first.
    if (spawned) return;
    data_.Define("Shot");
    spawned = new Probe("Shot");
    Place(*spawned, 10, 10);
    // At (10, 10) the shot already overlaps the wall. An old position far from there makes a push
    // back show up as a changed position.
    spawned->Get<Physics>()->oldTranslation_ = {-300, -300, 0, 0};
    Box(*spawned, true, 10);
    manager_->AddObject(spawned);
  };
  manager_->Update(0.016f);
  ASSERT_NE(spawned, nullptr);
  EXPECT_EQ(spawned->updates_, 0);
  EXPECT_FALSE(spawned->onScreen_);
  EXPECT_EQ(spawned->Position(), glm::vec4(10, 10, 0, 0));  // not pushed back
  manager_->Update(0.016f);
  EXPECT_EQ(spawned->updates_, 1);
  EXPECT_TRUE(spawned->onScreen_);
  EXPECT_NE(spawned->Position(), glm::vec4(10, 10, 0, 0));  // the wall's turn pushed it back
}

TEST_F(GameObjectManagerTest, EveryPairIsTestedInBothOrders) {
  // The mover's own test records the face it met; only the wall's test pushes it
  // back along that face. Both happen in one frame only if both orders run.
  Probe* mover = Add("Mover", 0, 0);
  SquareCollider* moverBox = Box(*mover, true, 200);
  // Over 0.1 this moves the mover by 1 in x. The push back undoes that step, so the slide alone is
  // left in the final position: 5 x 0.1 = 0.5 and -2.5 x 0.1 = -0.25.
  mover->Get<Physics>()->velocity_ = {10, 0, 0, 0};
  Probe* wall = Add("Wall", 20, 30, 1);
  Box(*wall, false, 200);
  unscaledDt = 0.1f;
  manager_->Update(0.1f);
  // TearDown does not reset this global, so the value would otherwise carry over into later tests.
  unscaledDt = 0;
  EXPECT_EQ(moverBox->side_, 2);
  // Restored to (0, 0, 0, 1), then slid along the u-face by (5, -2.5) x 0.1.
  EXPECT_EQ(mover->Position(), glm::vec4(0.5f, -0.25f, 0, 1));
}

// The mover marks itself dead in its own update, before the wall's turn. The wall's test still
// moves it in that frame, and the list keeps it until the next update.
TEST_F(GameObjectManagerTest, AnObjectThatDiesInItsUpdateIsStillTestedAsTheSecond) {
  Probe* mover = Add("Mover", 0, 0);
  Box(*mover, true, 200);
  mover->Get<Physics>()->velocity_ = {10, 0, 0, 0};
  mover->onUpdate_ = [](Probe& self) { self.alive_ = false; };
  Box(*Add("Wall", 20, 30, 1), false, 200);
  manager_->Update(0.1f);
  EXPECT_EQ(mover->Position(), glm::vec4(0, 0, 0, 1));  // stepped to x 1, then the wall pushed it back
  EXPECT_EQ(manager_->objects_.size(), 2u);
  manager_->Update(0.1f);
  EXPECT_EQ(manager_->objects_.size(), 1u);
}

TEST_F(GameObjectManagerTest, CirclesTouchingCollideUnlessEitherIsDisabled) {
  for (bool disabled : {false, true}) {
    // The shooter stands far away and has no collider, so the shot and the fly are the one pair
    // that can meet.
    Probe* shooter = Add("Player", 5000, 5000, 0);
    Probe* shot = Add("PlayerProjectile", 0, 0);
    auto* flight = Attach(*shot, new ProjectileBehavior());
    flight->target_ = shooter->id_;
    Attach(*shot, new CircleCollider())->radius_ = 2;
    Probe* fly = Add("Fly", 3, 4);  // 5 apart: exactly touching
    auto* enemy = Attach(*fly, new InertEnemy());
    auto* circle = Attach(*fly, new CircleCollider());
    // 2 + 3 equals the distance from (0, 0) to (3, 4), so a distance equal to the sum of the radii
    // has to count as a hit.
    circle->radius_ = 3;
    circle->enabled_ = !disabled;
    manager_->Update(0.016f);
    // -1 means that no state change was requested, so a disabled circle must leave both the enemy
    // and the projectile as they were.
    EXPECT_EQ(enemy->nextState_, disabled ? -1 : EnemyBehavior::kHurt) << disabled;
    EXPECT_EQ(flight->nextState_, disabled ? -1 : ProjectileBehavior::kHit) << disabled;
    manager_->Clear();
  }
}

// The layer above hears every addition, each single deletion before it
// happens, a Clear, and the end of every unpaused pass, after the updates.
TEST_F(GameObjectManagerTest, HooksHearAdditionsDeletionsClearsAndThePassEnd) {
  // The replacement hooks capture this test's locals by reference, so the installed set is copied
  // here and put back after the last recorded call.
  const ObjectPassHooks game = ObjectPass();
  std::vector<std::string> heard;
  ObjectPass() = {[&] { heard.push_back("pass"); },
                  [&](GameObject& object) { heard.push_back("added " + object.name_); },
                  [&](GameObject& object) { heard.push_back("deleting " + object.name_); },
                  [&] { heard.push_back("cleared, " + std::to_string(manager_->objects_.size()) + " left"); }};
  Probe* rock = Add("Rock1");
  Add("Rock2");
  rock->onUpdate_ = [&](Probe& self) { heard.push_back("update " + self.name_); };
  manager_->Update(0.016f);
  isPaused = true;
  manager_->Update(0.016f);
  isPaused = false;
  rock->alive_ = false;
  manager_->Update(0.016f);
  manager_->Clear();
  ObjectPass() = game;
  // Rock2 has no action and therefore logs no update. The paused update logs nothing at all, not
  // even a pass. In the third update Rock1 is deleted without being updated again, and Clear
  // reports once, with the list already empty, instead of announcing Rock2 singly.
  const std::vector<std::string> expected = {"added Rock1", "added Rock2", "update Rock1",     "pass",
                                             "deleting Rock1", "pass",     "cleared, 0 left"};
  EXPECT_EQ(heard, expected);
}

// Looks its neighbour up by id while it is being deleted.
class Watcher : public Probe {
 public:
  using Probe::Probe;
  // Copying name_ reads the found object's memory, so a lookup that still returned a deleted
  // neighbour would read freed memory here.
  ~Watcher() override {
    if (const GameObject* other = GameObjectManager::GetInstance()->FindObjectById(watched_)) seen_ = other->name_;
  }
  // Id 0 matches no object, so a watcher left at this default finds nothing.
  std::int32_t watched_ = 0;
  std::string seen_;
};

TEST_F(GameObjectManagerTest, DestructorsNeverFindDeletedNeighbours) {
  for (bool viaClear : {false, true}) {
    Probe* first = Add("Rock1");
    auto* watcher = Add<Watcher>("Rock2");
    watcher->watched_ = first->id_;
    // Both die together, so the watcher's destructor asks for a neighbour that is being deleted in
    // the same sweep. The two rounds cover deletion by an update and by Clear.
    first->alive_ = watcher->alive_ = false;
    if (viaClear) {
      manager_->Clear();
    } else {
      manager_->Update(0);
    }
    EXPECT_TRUE(manager_->objects_.empty());
  }
}

TEST_F(GameObjectManagerTest, LookupsAndNullObjects) {
  Probe* player = Add("Player", 1, 2, 0);
  EXPECT_EQ(manager_->FindObject("Player"), player);
  EXPECT_EQ(manager_->FindObject("player"), nullptr);
  EXPECT_EQ(manager_->FindObjectById(player->id_), player);
  EXPECT_EQ(manager_->FindObjectById(0), nullptr);
  glm::vec4 where;
  EXPECT_TRUE(FindPlayerPosition(where));
  EXPECT_EQ(where, glm::vec4(1, 2, 0, 0));
  try {
    manager_->AddObject(nullptr);
    ADD_FAILURE();
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 50);
    EXPECT_EQ(e.message_, "Game object trying to add to game object manager is null.");
  }
  // The player is still the only entry, so the refused null was not stored before the throw.
  EXPECT_EQ(manager_->objects_.size(), 1u);
}

TEST_F(GameObjectManagerTest, DebugCollidersByKindAndOffAgain) {
  std::vector<std::string> built;
  data_.Define("Overlay");
  // The builder returns a new object without adding it. The manager does that itself, as the count
  // of 11 below shows.
  manager_->overlayBuilder_ = [&](const std::string& name, GameObject&) -> GameObject* {
    built.push_back(name);
    auto* overlay = new Probe("Overlay");
    overlay->type_ = ObjectType::Debug;
    return overlay;
  };
  // A braced list is evaluated from left to right, so kept has the order in which the manager
  // received the objects.
  const std::vector<GameObject*> kept = {Add("Player", 0, 0, 0), Add("Tree1", 0, 0, 1), Add("Rock1", 0, 0, 2),
                                         Add("Tree2", 0, 0, 1), Add("Basmu", 0, 0, 3)};
  manager_->SetDebugColliders(true);
  // Type 0 gives PlayerCollider and Circle, 1 gives InteractableCollider, 2 gives nothing, and 3
  // gives EnemyCollider and Circle. That is 2 + 1 + 0 + 1 + 2 = 6 overlays, which with the 5
  // originals makes 11.
  const std::vector<std::string> expected = {"PlayerCollider",       "Circle",        "InteractableCollider",
                                             "InteractableCollider", "EnemyCollider", "Circle"};
  EXPECT_EQ(built, expected);
  EXPECT_EQ(manager_->objects_.size(), 11u);
  manager_->SetDebugColliders(false);
  EXPECT_EQ(manager_->objects_, kept);
}

}  // namespace
