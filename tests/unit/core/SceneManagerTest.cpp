/*
 * Checks the life of scenes in the SceneManager: appending, updating, fading, leaving, handing
 * over to a successor and shutting down. FakeScene writes each call into a journal shared by the
 * whole test, so the order across scenes can be compared as one list. An Update walks the scenes
 * first and takes out the leaving ones afterwards, and several tests rest on that split, above all
 * those where an update or a teardown throws. Scenes belong to the manager, and the raw pointers
 * the tests keep are good only until the scene is removed. The globals isPaused, unscaledDt and
 * isRunning steer some cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "core/SceneManager.h"

namespace {

using Journal = std::vector<std::string>;

// Records its calls; its update and teardown run whatever the test hands it.
class FakeScene : public IScene {
 public:
  FakeScene(std::string name, float in, float out, Journal& journal)
      : IScene(std::move(name), in, out), journal_(journal) {}
  // Writing from the destructor shows when the manager really frees the scene, and it means the
  // journal has to outlive every scene.
  ~FakeScene() override { Log("deleted"); }

  void Load() override {}
  void Initialize() override {}
  void Update(float dt) override {
    Log("update");
    lastDt_ = dt;
    if (onUpdate_) onUpdate_(*this);
  }
  void Draw() override { Log("draw"); }
  void Shutdown() override {
    // Logged before the throw, so a failing teardown still shows shutdown in the journal, but no
    // unload after it.
    Log("shutdown");
    if (throwInShutdown_) throw EngineException(25, name_ + " teardown failed");
  }
  void Unload() override { Log("unload"); }
  void Teardown() override {
    // The base teardown comes first and makes the Shutdown and Unload calls. If it throws, the
    // line below is not reached and no successor is handed over.
    IScene::Teardown();
    if (successor_) SceneManager::GetInstance()->AppendSuccessor(successor_);
  }

  std::function<void(FakeScene&)> onUpdate_;
  // Holds a function that builds the scene rather than the scene itself, so nothing is constructed
  // unless the manager calls it.
  SceneManager::SceneBuilder successor_;
  bool throwInShutdown_ = false;
  // Negative until the first update, a value no test passes as a frame time.
  float lastDt_ = -1.0f;

 private:
  void Log(const std::string& what) { journal_.push_back(name_ + ":" + what); }
  Journal& journal_;
};

class SceneManagerTest : public ::testing::Test {
 protected:
  // The scenes write into journal_ as they go: before it does.
  void TearDown() override { SceneManager::DestroyInstance(); }

  // Ownership goes to the manager. The returned pointer lets a test set flags and hooks, and must
  // not be used once the scene has been removed.
  FakeScene* Add(const std::string& name, float in = 0.0f, float out = 0.0f) {
    auto scene = std::make_unique<FakeScene>(name, in, out, journal_);
    FakeScene* raw = scene.get();
    manager_->AppendScene(std::move(scene));
    return raw;
  }
  SceneManager::SceneBuilder Builder(const std::string& name, float in = 0.0f, float out = 0.0f) {
    // The name and times are captured by value because the builder runs long after this call has
    // returned; this is needed to reach journal_.
    return [this, name, in, out] { return std::make_unique<FakeScene>(name, in, out, journal_); };
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& s : manager_->scenes_) names.push_back(s->name_);
    return names;
  }

  Journal journal_;
  SceneManager* manager_ = SceneManager::GetInstance();
};

TEST_F(SceneManagerTest, FadeInCountsDownThenClearsOnTheNextUpdate) {
  FakeScene* none = Add("None", 0.0f);
  FakeScene* half = Add("Half", 0.5f);
  EXPECT_FALSE(none->fadingIn_);
  EXPECT_TRUE(half->fadingIn_);
  // With steps of 0.25, a fade of 0.5 goes to 0.25 and then to 0. Reaching 0 does not yet clear
  // the flag; that takes the third update.
  const float expected[] = {0.25f, 0.0f, 0.0f};
  const bool stillFading[] = {true, true, false};
  for (int i = 0; i < 3; ++i) {
    manager_->Update(0.25f);
    EXPECT_FLOAT_EQ(half->fadeInTime_, expected[i]) << "update " << i;
    EXPECT_EQ(half->fadingIn_, stillFading[i]) << "update " << i;
    EXPECT_FALSE(none->fadingIn_);
  }
}

TEST_F(SceneManagerTest, FadeInSetBelowZeroInItsOwnUpdateEndsThatUpdate) {
  FakeScene* scene = Add("Tutorial", 0.5f);
  // Unlike a countdown that lands on 0, a value already below zero after the scene's own update
  // clears the flag at once.
  scene->onUpdate_ = [](FakeScene& s) { s.fadeInTime_ = -1.0f; };
  manager_->Update(0.01f);
  EXPECT_FALSE(scene->fadingIn_);
}

TEST_F(SceneManagerTest, FadeOutDecidesInWhichUpdateTheSceneIsDeleted) {
  struct Case {
    float fadeOut;
    int deletedInUpdate;  // 1-based; the scene leaves in its first update
  };
  // With steps of 0.25 the deletion comes in update 1 plus the number of steps, rounded up: 0
  // gives 1, 0.25 gives 2 and 0.5 gives 3. A fade-out of 0.3 also needs two steps and gives 3.
  for (const Case c : {Case{0.0f, 1}, Case{0.25f, 2}, Case{0.5f, 3}, Case{0.3f, 3}}) {
    journal_.clear();
    FakeScene* scene = Add("S", 1.0f, c.fadeOut);
    scene->onUpdate_ = [](FakeScene& s) { s.exiting_ = true; };
    int deletedIn = 0;
    // The limit of 4 lies past every expected value, so a scene that never goes leaves deletedIn
    // at 0 and fails the test instead of looping forever.
    for (int update = 1; update <= 4 && deletedIn == 0; ++update) {
      manager_->Update(0.25f);
      if (manager_->scenes_.empty()) deletedIn = update;
    }
    EXPECT_EQ(deletedIn, c.deletedInUpdate) << "fade-out " << c.fadeOut;
    EXPECT_EQ(journal_.back(), "S:deleted");
  }
}

TEST_F(SceneManagerTest, ExitingFreezesTheFadeIn) {
  FakeScene* scene = Add("Loading", 1.0f, 2.0f);
  manager_->Update(0.25f);
  // The one update before this brought the fade-in from 1.0 to 0.75, where it stays. The two after
  // it take only the fade-out, from 2.0 down to 1.5.
  scene->exiting_ = true;
  manager_->Update(0.25f);
  manager_->Update(0.25f);
  EXPECT_TRUE(scene->fadingIn_);
  EXPECT_FLOAT_EQ(scene->fadeInTime_, 0.75f);
  EXPECT_FLOAT_EQ(scene->fadeOutTime_, 1.5f);
}

TEST_F(SceneManagerTest, SceneAppendedByAnUpdateIsUpdatedInTheSameWalk) {
  FakeScene* first = Add("First");
  // The overlay is appended in the middle of the walk, so the walk must notice that the list has
  // grown instead of stopping at the size it began with.
  first->onUpdate_ = [this](FakeScene& s) {
    Add("Overlay");
    s.onUpdate_ = nullptr;
  };
  manager_->Update(0.01f);
  EXPECT_EQ(journal_, (Journal{"First:update", "Overlay:update"}));
}

TEST_F(SceneManagerTest, SuccessorOfALeavingSceneIsDrawnThisFrameAndUpdatedNext) {
  FakeScene* splash = Add("Splash");
  splash->successor_ = Builder("Loading");
  splash->exiting_ = true;
  manager_->Update(0.01f);
  manager_->Draw();
  // A scene already marked as leaving still gets one last update. The successor joins after the
  // walk, which is why it is drawn in this frame without having been updated.
  EXPECT_EQ(journal_, (Journal{"Splash:update", "Splash:shutdown", "Splash:unload",
                               "Splash:deleted", "Loading:draw"}));
  journal_.clear();
  manager_->Update(0.01f);
  EXPECT_EQ(journal_, (Journal{"Loading:update"}));
}

TEST_F(SceneManagerTest, ScenesLeavingTogetherGoInListOrderWithTheirSuccessors) {
  FakeScene* a = Add("A");
  Add("Stays");
  FakeScene* b = Add("B");
  a->successor_ = Builder("A2");
  b->successor_ = Builder("B2");
  a->exiting_ = b->exiting_ = true;
  manager_->Update(0.01f);
  // Successors go to the back of the list, behind the scene that stays, and not into the place of
  // the one they follow.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Stays", "A2", "B2"}));
  // A is deleted before B begins its shutdown, so scenes are taken down one at a time and not in
  // stages across all of them.
  EXPECT_LT(std::find(journal_.begin(), journal_.end(), "A:deleted"),
            std::find(journal_.begin(), journal_.end(), "B:shutdown"));
}

TEST_F(SceneManagerTest, ScenesGetTheRealFrameTimeWhilePausedTestedPerScene) {
  FakeScene* pauser = Add("Pauser");
  FakeScene* after = Add("After");
  unscaledDt = 0.02f;
  pauser->onUpdate_ = [](FakeScene&) { isPaused = true; };
  // Distinct values show which one each scene got: the pause test is made per scene.
  manager_->Update(0.01f);
  // Pauser was given its time before it set isPaused, so it got the 0.01 passed in; After comes
  // later in the same walk and already gets unscaledDt.
  EXPECT_FLOAT_EQ(pauser->lastDt_, 0.01f);
  EXPECT_FLOAT_EQ(after->lastDt_, 0.02f);
  // The engine hands every system dt 0 while paused; scenes still see the frame time.
  manager_->Update(0.0f);
  EXPECT_FLOAT_EQ(pauser->lastDt_, 0.02f);
}

TEST_F(SceneManagerTest, AnErrorInAnUpdateEndsTheWalkAndDropsTheRemovals) {
  FakeScene* leaving = Add("Leaving");
  FakeScene* thrower = Add("Thrower", 1.0f);
  FakeScene* later = Add("Later", 1.0f);
  leaving->exiting_ = true;
  thrower->onUpdate_ = [](FakeScene&) { throw EngineException(25, "update failed"); };
  EXPECT_THROW(manager_->Update(0.25f), EngineException);
  // Removal comes after the walk, so the throw leaves even the leaving scene in the list. Its
  // exiting_ flag stays set, and the next update that succeeds removes it.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Leaving", "Thrower", "Later"}));
  // The fade step follows the scene's own update, so the scene that threw has not lost any fade
  // time.
  EXPECT_FLOAT_EQ(thrower->fadeInTime_, 1.0f);
  EXPECT_FLOAT_EQ(later->fadeInTime_, 1.0f);
  EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "Later:update"), 0);
  thrower->onUpdate_ = nullptr;
  manager_->Update(0.25f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Thrower", "Later"}));
}

TEST_F(SceneManagerTest, AnErrorInATeardownReleasesTheSceneAndDelaysTheRestOfTheRemovals) {
  FakeScene* failing = Add("Failing");
  FakeScene* next = Add("Next");
  failing->throwInShutdown_ = true;
  // The throw in Shutdown leaves the teardown before the successor is handed over, so this builder
  // is never called.
  failing->successor_ = Builder("NeverBuilt");
  next->successor_ = Builder("Next2");
  failing->exiting_ = next->exiting_ = true;
  try {
    manager_->Update(0.01f);
    FAIL() << "the teardown error did not reach the caller";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.message_, "Failing teardown failed");
  }
  EXPECT_NE(std::find(journal_.begin(), journal_.end(), "Failing:deleted"), journal_.end());
  // Failing is gone although its teardown threw. Next was not reached, but it is still marked, so
  // the following update takes it out and brings in Next2.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Next"}));
  manager_->Update(0.01f);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Next2"}));
}

TEST_F(SceneManagerTest, ShutdownTearsEverySceneDownFromTheFrontAndBuildsNothing) {
  FakeScene* a = Add("A");
  FakeScene* b = Add("B");
  FakeScene* c = Add("C");
  a->successor_ = b->successor_ = c->successor_ = Builder("Successor");
  b->throwInShutdown_ = true;
  isRunning = false;
  // The error from B must not keep C from being torn down, so it can reach the caller only after
  // the whole list has been emptied.
  EXPECT_THROW(SceneManager::DeleteAllScenes(), EngineException);
  // A and C do hand over their successors during teardown, so an empty list also shows that none
  // of these was built.
  EXPECT_TRUE(manager_->scenes_.empty());
  EXPECT_EQ(journal_, (Journal{"A:shutdown", "A:unload", "A:deleted", "B:shutdown", "B:deleted",
                               "C:shutdown", "C:unload", "C:deleted"}));
}

TEST_F(SceneManagerTest, FindAndExitMatchWholeNamesAndOnlyTheFirst) {
  FakeScene* first = Add("Menu");
  FakeScene* second = Add("Menu");
  Add("MenuLights");
  EXPECT_EQ(manager_->FindScene("Menu"), first);
  EXPECT_EQ(manager_->FindScene("Men"), nullptr);
  EXPECT_EQ(manager_->FindScene("MenuLight"), nullptr);
  manager_->ExitScene("Nothing");
  // Both scenes called Menu are in the list, and only the one nearer the front is marked.
  manager_->ExitScene("Menu");
  EXPECT_TRUE(first->exiting_);
  EXPECT_FALSE(second->exiting_);
  EXPECT_EQ(manager_->FindScene("Menu"), first);  // still found while leaving
}

TEST_F(SceneManagerTest, DrawVisitsEverySceneInListOrder) {
  Add("A");
  Add("B");
  manager_->Draw();
  EXPECT_EQ(journal_, (Journal{"A:draw", "B:draw"}));
}

}  // namespace
