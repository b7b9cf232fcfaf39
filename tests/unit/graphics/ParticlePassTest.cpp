/*
 * Checks how QueueEmitterParticles and QueueManagerParticles turn an emitter's particle slots into
 * draw calls, with plain structs in place of the game's emitter. The fixture builds one emitter of
 * three slots; a test adjusts it, runs the pass and reads the calls back through TakeDrawQueue.
 * The queue is global and TakeDrawQueue also empties it, so calls left behind would show up in
 * whatever is queued next.
 */
#include "graphics/particles/ParticlePass.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/TextureManager.h"

#include "support/DrawQueueReader.h"

namespace {

// The fields the particle pass reads, shaped like the game's emitter.
struct FakeParticle {
  float age_ = 0.0f;
  float lifetime_ = -1.0f;
  std::string texture_;
  int animationId_ = 0;
  glm::mat4 transform_{1.0f};
  float opacity_ = 1.0f;
};
struct FakeArchetype {
  bool isAnimated_ = false;
};
struct FakeEmitter {
  FakeArchetype* archetype_ = nullptr;
  int live_ = 0;
  int total_ = 0;
  std::vector<FakeParticle> particles_;
};

class ParticlePassTest : public ::testing::Test {
 protected:
  void SetUp() override {
    emitter_.archetype_ = &archetype_;
    // total_ matches the vector's length, and live_ counts the two slots whose age is below their
    // lifetime.
    emitter_.total_ = 3;
    emitter_.live_ = 2;
    emitter_.particles_.resize(3);
    // Slot 0 live, slot 1 past its lifetime (awaiting its next keyframe), slot 2 live.
    emitter_.particles_[0] = {0.1f, 1.0f, "ember", 0, glm::mat4(1.0f), 0.25f};
    // An age equal to the lifetime already counts as past it, so this slot tests the boundary.
    emitter_.particles_[1] = {1.0f, 1.0f, "ember", 0, glm::mat4(1.0f), 1.0f};
    emitter_.particles_[2] = {0.0f, 0.5f, "ember", 0, glm::mat4(1.0f), 0.75f};
    emitter_.particles_[0].transform_[3].z = 0.2f;
    emitter_.particles_[2].transform_[3].z = 0.1f;
  }

  FakeArchetype archetype_;
  FakeEmitter emitter_;
};

TEST_F(ParticlePassTest, QueuesOnlyLiveParticlesWithTheirOpacity) {
  QueueEmitterParticles(emitter_, false);
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FLOAT_EQ(calls[0].color_.a, 0.25f);  // depth 0.2 comes first
  EXPECT_FLOAT_EQ(calls[1].color_.a, 0.75f);
  EXPECT_EQ(calls[0].type_, kDrawWorldSprite);
  EXPECT_FLOAT_EQ(calls[0].Depth(), 0.2f);  // the emitter's own depth outside the menu
}

TEST_F(ParticlePassTest, NothingWhileNoParticleIsLive) {
  // The count alone stops the pass: slots 0 and 2 are still younger than their lifetimes.
  emitter_.live_ = 0;
  QueueEmitterParticles(emitter_, true);
  EXPECT_TRUE(drawQueue.empty());
}

TEST_F(ParticlePassTest, InTheMenuStillParticlesMoveInFrontOfTheMenuPicture) {
  QueueEmitterParticles(emitter_, true);
  for (const DrawCall& call : TakeDrawQueue()) EXPECT_FLOAT_EQ(call.Depth(), -0.601f);
  EXPECT_FLOAT_EQ(emitter_.particles_[0].transform_[3].z, -0.601f);  // written into the particle
}

TEST_F(ParticlePassTest, AnimatedParticlesShowTheirFrameAndKeepTheirDepth) {
  archetype_.isAnimated_ = true;
  TextureManager::GetInstance()->AddTextureRecord("ember", Texture{0, 64, 64, 2, 2});
  AnimationManager* animations = AnimationManager::GetInstance();
  animations->AddAnimation({"ember", 4, 0.1f, true});
  const int id = animations->Play("ember", 3);
  for (FakeParticle& p : emitter_.particles_) p.animationId_ = id;
  QueueEmitterParticles(emitter_, true);
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 2u);
  // Frame 3 of a 2 x 2 sheet: the bottom-right cell.
  EXPECT_FLOAT_EQ(calls[0].uvScale_.x, 0.5f);
  // Column 3 % 2 = 1 starts at u = 0.5; row 3 / 2 = 1 is the bottom one, which starts at v = 0.
  EXPECT_FLOAT_EQ(calls[0].uvTransl_.x, 0.5f);
  EXPECT_FLOAT_EQ(calls[0].uvTransl_.y, 0.0f);
  EXPECT_FLOAT_EQ(calls[0].Depth(), 0.2f);
}

TEST_F(ParticlePassTest, AManagersEmittersAreDrawnInTurn) {
  struct Manager {
    std::vector<FakeEmitter*> emitters_;
  };
  // A copy with its own particles and count, but the same archetype_ pointer.
  FakeEmitter idle = emitter_;
  idle.live_ = 0;
  // Two calls for each mention of emitter_, none for the null entry or the idle one: 2 + 0 + 0 + 2
  // = 4.
  Manager manager{{&emitter_, nullptr, &idle, &emitter_}};
  QueueManagerParticles(manager, false);
  EXPECT_EQ(TakeDrawQueue().size(), 4u);
  // A manager type without an emitters_ member must still compile and queue nothing.
  struct NoEmitters {};
  NoEmitters none;
  QueueManagerParticles(none, false);
  EXPECT_TRUE(drawQueue.empty());
}

}  // namespace
