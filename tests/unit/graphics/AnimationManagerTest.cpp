/*
 * Checks how named animations are defined, played, advanced and dropped. Play returns the id of an
 * instance stored under its name, Update moves the instances on, and GetFrame and IsFinished read
 * them by name and id. Players on the same frame can share an instance, and reading is not
 * passive: it can restart, drop or keep alive an instance. The tests therefore also look straight
 * into the instance maps.
 */
#include <gtest/gtest.h>

#include "core/EngineException.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/textures/TextureManager.h"

namespace {

class Animations : public ::testing::Test {
 protected:
  void SetUp() override {
    anim = AnimationManager::GetInstance();
    anim->AddAnimation({"Walk", 8, 0.1f, true});
    anim->AddAnimation({"Die", 4, 0.1f, false});
  }

  // Reads the maps directly, avoiding the side effects of GetFrame. A missing name or id throws
  // instead of adding an entry.
  const AnimationInstance& Instance(const std::string& name, int id) {
    return anim->instances_.at(name).at(id);
  }

  AnimationManager* anim = nullptr;
};

TEST_F(Animations, FramesAdvanceOnlyPastAWholeFrameTimeAndKeepTheRemainder) {
  struct Case { float dt; uint32_t frame; float timer; };
  // A frame ends only when the timer exceeds 0.1: 0.35 gives three frames with 0.05 left, exactly
  // 0.1 gives none, and 0.85 gives eight, which wraps to frame 0.
  const Case cases[] = {{0.35f, 3, 0.05f}, {0.1f, 0, 0.1f}, {0.0f, 0, 0.0f}, {0.85f, 0, 0.05f}};
  for (const Case& c : cases) {
    // Destroying the manager also discards the definitions from SetUp, so the pointer is fetched
    // again and Walk is added again.
    AnimationManager::DestroyInstance();
    anim = AnimationManager::GetInstance();
    anim->AddAnimation({"Walk", 8, 0.1f, true});
    const int id = anim->Play("Walk", 0);
    anim->Update(c.dt);
    EXPECT_EQ(anim->GetFrame("Walk", id), c.frame) << c.dt;
    EXPECT_NEAR(Instance("Walk", id).timer_, c.timer, 1e-5) << c.dt;
  }
}

TEST_F(Animations, StartFramesAtOrPastTheEnd) {
  EXPECT_EQ(Instance("Walk", anim->Play("Walk", 11)).frame_, 3u);  // 8 + 3 wraps at once

  const int loop = anim->Play("Walk", 8);  // equal to the count: kept until the next update
  const int once = anim->Play("Die", 4);
  EXPECT_EQ(Instance("Walk", loop).frame_, 8u);
  anim->Update(0.5f);  // wraps without advancing, whatever the time
  EXPECT_EQ(anim->GetFrame("Walk", loop), 0u);
  EXPECT_NEAR(Instance("Walk", loop).timer_, 0.5f, 1e-6);
  // A one-shot started past its end finishes at once and is held on its last frame, 3.
  EXPECT_TRUE(Instance("Die", once).finished_);
  EXPECT_EQ(anim->GetFrame("Die", once), 3u);
}

TEST_F(Animations, OneShotFinishesOnItsLastFrameAndIsReportedOnce) {
  const int id = anim->Play("Die", 0);
  anim->Update(0.25f);
  EXPECT_FALSE(anim->IsFinished("Die", id));
  anim->Update(10.0f);
  // Read twice to show that GetFrame leaves a finished instance in place; only IsFinished drops
  // it.
  EXPECT_EQ(anim->GetFrame("Die", id), 3u);
  EXPECT_EQ(anim->GetFrame("Die", id), 3u);
  EXPECT_TRUE(anim->IsFinished("Die", id));
  EXPECT_EQ(anim->instances_.at("Die").count(id), 0u);  // dropped by the report
  // Unknown ids and names count as finished, so a caller that asks again still gets true.
  EXPECT_TRUE(anim->IsFinished("Die", id));
  EXPECT_TRUE(anim->IsFinished("Die", 999));
  EXPECT_TRUE(anim->IsFinished("Nothing", 0));
}

TEST_F(Animations, AStaleIdAnswersZeroAndRestartsTheNameFromFrameZero) {
  const int id = anim->Play("Walk", 0);
  anim->Stop("Walk", id);
  // This read starts a new instance under a new id, while the caller goes on holding the old one.
  EXPECT_EQ(anim->GetFrame("Walk", id), 0u);
  ASSERT_EQ(anim->instances_.at("Walk").size(), 1u);
  const int fresh = anim->instances_.at("Walk").begin()->first;
  EXPECT_NE(fresh, id);
  EXPECT_EQ(Instance("Walk", fresh).frame_, 0u);
  EXPECT_EQ(anim->GetFrame("Walk", id + 100), 0u);  // shares that frame-0 run
  EXPECT_EQ(anim->instances_.at("Walk").size(), 1u);
  EXPECT_EQ(anim->GetFrame("NeverPlayed", 3), 0u);
  EXPECT_EQ(anim->instances_.count("NeverPlayed"), 0u);
}

TEST_F(Animations, PlayersOnTheSameFrameShareOneInstanceAndOneStopEndsItForAll) {
  const int first = anim->Play("Walk", 0);
  EXPECT_EQ(anim->Play("Walk", 0), first);
  anim->Update(0.15f);  // the shared run is now on frame 1
  // Sharing goes by the current frame, so a request for frame 1 joins the run that began at frame
  // 0.
  EXPECT_EQ(anim->Play("Walk", 1), first);
  // The first run has left frame 0, so this needs an instance of its own.
  const int second = anim->Play("Walk", 0);
  EXPECT_NE(second, first);
  EXPECT_EQ(anim->nextId_, second + 1);

  anim->Stop("Walk", first);
  EXPECT_EQ(anim->instances_.at("Walk").count(first), 0u);
  EXPECT_EQ(anim->GetFrame("Walk", first), 0u);
  EXPECT_EQ(anim->instances_.at("Walk").size(), 1u);  // the restart shared the other frame-0 run
  anim->Stop("Walk", 12345);                          // unknown: nothing happens
  anim->Stop("Nothing", 0);
}

TEST_F(Animations, AnUnreadFinishedInstanceIsDroppedOnThe62ndUpdate) {
  const int id = anim->Play("Die", 3);
  anim->Update(0.2f);  // finishes here
  ASSERT_TRUE(Instance("Die", id).finished_);
  // Updates of no length still count as idle ones, so the instance ages without any time passing.
  for (int i = 0; i < 61; ++i) anim->Update(0.0f);
  EXPECT_EQ(anim->instances_.at("Die").count(id), 1u);
  anim->Update(0.0f);
  EXPECT_EQ(anim->instances_.at("Die").count(id), 0u);
  anim->Update(0.0f);  // and the emptied name goes next
  EXPECT_EQ(anim->instances_.count("Die"), 0u);
}

TEST_F(Animations, ReadingAFinishedInstanceKeepsItAlive) {
  const int id = anim->Play("Die", 3);
  // Far more than 62 updates, but each read resets the idle count.
  for (int i = 0; i < 200; ++i) {
    anim->Update(0.2f);
    EXPECT_EQ(anim->GetFrame("Die", id), 3u);
  }
  EXPECT_FALSE(anim->instances_.at("Die").empty());
}

TEST_F(Animations, DroppingDuringAnUpdateSkipsAndRepeatsNothing) {
  anim->AddAnimation({"A", 8, 0.1f, true});
  anim->instances_["A"];  // an emptied name ahead of the others
  const int stale = anim->Play("Die", 3);
  const int walkA = anim->Play("Walk", 0);
  const int walkB = anim->Play("Walk", 2);
  // Walk A goes from frame 0 to 1 and walk B from 2 to 3, each with 0.05 left over.
  anim->Update(0.15f);
  ASSERT_TRUE(Instance("Die", stale).finished_);
  anim->instances_.at("Die").at(stale).idleCount_ = 61;  // dropped by the next update
  const int live = anim->Play("Die", 0);
  anim->Update(0.12f);
  EXPECT_EQ(anim->instances_.count("A"), 0u);
  EXPECT_EQ(anim->instances_.at("Die").count(stale), 0u);
  EXPECT_EQ(Instance("Die", live).frame_, 1u);
  // 0.05 + 0.12 = 0.17 is one more frame. An instance skipped by the update would still be on
  // frame 1, and one updated twice would reach frame 3.
  EXPECT_EQ(Instance("Walk", walkA).frame_, 2u);
  EXPECT_EQ(Instance("Walk", walkB).frame_, 4u);
}

TEST_F(Animations, TheFirstDefinitionOfANameStays) {
  anim->AddAnimation({"Walk", 2, 5.0f, false});
  EXPECT_EQ(anim->definitions_.at("Walk").maxFrames_, 8u);
  EXPECT_TRUE(anim->definitions_.at("Walk").isLooping_);
}

TEST_F(Animations, TheFullListRegistersOnlyOnceTheTextureLoaderHasFinished) {
  AllAnimations = {{"Late", 2, 0.2f, false}, {"Walk", 3, 0.3f, false}};
  // Registers nothing yet and may be called again later.
  anim->Initialize();
  EXPECT_EQ(anim->definitions_.count("Late"), 0u);
  TextureManager::GetInstance()->finished_ = 1;
  anim->Initialize();
  EXPECT_EQ(anim->definitions_.at("Late").maxFrames_, 2u);
  EXPECT_EQ(anim->definitions_.at("Walk").maxFrames_, 8u);  // the earlier definition stays
}

TEST_F(Animations, PlayingAnUndefinedNameIsCode25AndChangesNothing) {
  // Caught by hand, because both the code and the message text are checked.
  try {
    anim->Play("Ghost", 0);
    FAIL() << "no exception";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 25);
    const std::string tail = ", line 251: could not find animation with inputted name. animName was: Ghost";
    // Guards the unsigned subtraction below, which would wrap around if the message were shorter
    // than the tail.
    ASSERT_GT(e.message_.size(), tail.size());
    EXPECT_EQ(e.message_.substr(e.message_.size() - tail.size()), tail);
    EXPECT_NE(e.message_.find("AnimationManager::Play("), std::string::npos);
  }
  // The name is checked before anything is created, so a failed Play uses up no id.
  EXPECT_TRUE(anim->instances_.empty());
  EXPECT_EQ(anim->nextId_, 0);
}

}  // namespace
