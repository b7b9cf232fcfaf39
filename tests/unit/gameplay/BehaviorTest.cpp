/*
 * Checks the state switch that Behavior::Update performs and what a behaviour does to the object
 * that owns it. A request is written to nextState_; Update compares it with state_, runs the exit
 * and enter hooks if they differ, and then runs the update hook. Recorder turns the hooks into a
 * text log so that their order can be compared as a whole, while the later tests use built objects
 * to check the graphics start frame, the target lookup and the velocity.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameObjectManager.h"
#include "gameplay/EBehavior.h"
#include "core/Physics.h"
#include "graphics/animation/GraphicsModule.h"
#include "support/ObjectFixture.h"

namespace {

// Records the hooks the driver runs; an exit hook may redirect the switch.
class Recorder : public Behavior {
 public:
  Recorder() : Behavior(BehaviorType::Scenery) {}
  Module* Clone() const override { return new Recorder(*this); }
  // The log includes state_, which shows when it changes: the exit hook still sees the old state
  // and this one the new.
  void OnEnter() override { log_ += "enter" + std::to_string(state_) + " "; }
  void OnUpdate(float) override { log_ += "update "; }
  void OnExit() override {
    log_ += "exit" + std::to_string(state_) + " ";
    if (redirectTo_ >= 0) nextState_ = redirectTo_;
  }
  std::string log_;
  // A negative value means that the exit hook leaves the request alone.
  int redirectTo_ = -1;
};

TEST(Behavior, Driver) {
  struct Case {
    const char* what;
    int state, request;
    bool locked;
    int redirect;
    const char* log;
    int stateAfter, requestAfter;
  };
  // In the last row 2 is left for 5, but the exit hook writes 7 to nextState_, so the driver must
  // read the request again after the exit and enter 7. The lock row ends with the request set back
  // to 2, so it does not fire once unlocked.
  const Case cases[] = {
      {"request switches: exit, enter, update", -1, 3, false, -1, "exit-1 enter3 update ", 3, 3},
      {"same-state request runs only the update", 3, 3, false, -1, "update ", 3, 3},
      {"lock discards the request", 2, 5, true, -1, "update ", 2, 2},
      {"exit hook redirects the switch", 2, 5, false, 7, "exit2 enter7 update ", 7, 7},
  };
  for (const Case& c : cases) {
    Recorder behavior;  // no owner, so no graphics module either
    behavior.state_ = c.state;
    behavior.nextState_ = c.request;
    behavior.stateLocked_ = c.locked;
    behavior.redirectTo_ = c.redirect;
    behavior.Update(0.016f);
    EXPECT_EQ(behavior.log_, c.log) << c.what;
    EXPECT_EQ(behavior.state_, c.stateAfter) << c.what;
    EXPECT_EQ(behavior.nextState_, c.requestAfter) << c.what;
  }
}

TEST(Behavior, SwitchRewindsTheOwnersStartFrameOnly) {
  ObjectFixture data;
  auto rock = data.Build("Rock1", 2);
  auto* behavior = Attach(*rock, new Recorder());
  auto* graphics = rock->Get<GraphicsModule>();
  graphics->startFrame_ = 5;
  // Equal to the state the behaviour is in, so Update sees no change and the 5 must survive.
  behavior->nextState_ = -1;
  behavior->Update(0);  // no switch
  EXPECT_EQ(graphics->startFrame_, 5);
  behavior->nextState_ = 2;
  behavior->Update(0);
  EXPECT_EQ(graphics->startFrame_, 0);
  EXPECT_EQ(graphics->currentAnimation_, "");
}

TEST(Behavior, TargetIsAnIdThatStopsResolvingWhenItsObjectGoes) {
  ObjectFixture data;
  GameObjectManager* manager = GameObjectManager::GetInstance();
  GameObject* player = data.Build("Player", 0).release();
  // The manager takes over the released object; player is only borrowed from here on.
  manager->AddObject(player);
  EBehavior behavior;
  EXPECT_EQ(behavior.Target(), nullptr);
  behavior.target_ = player->id_;
  EXPECT_EQ(behavior.Target(), player);
  // Update removes dead objects, after which player must not be used. The behaviour keeps an id
  // and not a pointer, so Target can answer null.
  player->alive_ = false;
  manager->Update(0);
  EXPECT_EQ(behavior.Target(), nullptr);
}

TEST(Behavior, SceneryBehaviourLeavesTheVelocityAlone) {
  ObjectFixture data;
  auto rock = data.Build("Rock1", 2);
  EBehavior* behavior = Attach(*rock, new EBehavior());
  rock->Get<Physics>()->velocity_ = {3, 4, 0, 0};
  // Requests a switch as well, so entering a state is covered along with the plain update.
  behavior->nextState_ = 1;
  rock->Update(0.1f);
  EXPECT_EQ(rock->Get<Physics>()->velocity_, glm::vec4(3, 4, 0, 0));
  behavior->StopMovement();
  EXPECT_EQ(rock->Get<Physics>()->velocity_, glm::vec4(0));
}

}  // namespace
