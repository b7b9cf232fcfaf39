/*
 * Follows emitters from creation out of a named archetype to their removal, and checks that the
 * manager's list, the owning object's modules and the global particle count stay in step. Creation
 * reseeds the random generator from the tick clock, so the fake clock decides which values are
 * drawn. Updates advance the emitters and drop finished ones one update after their last particle
 * died. Other tests destroy the object or the manager first, push the count over its limit through
 * the engine, and run the particle drawing pass.
 */
#include "graphics/particles/EmitterManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Engine.h"
#include "core/EngineGlobals.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/Emitter.h"
#include "graphics/passes/RenderPasses.h"
#include "platform/Random.h"
#include "support/DrawQueueReader.h"
#include "support/ExpectEngineError.h"
#include "support/ParticleFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class EmitterManagerTest : public ::testing::Test {
 protected:
  ParticleFixture fx_;
};

TEST_F(EmitterManagerTest, UnknownArchetypeOrNoObjectBuildsNothing) {
  fx_.Add(DotArchetype("Embers", 1, 1));
  auto target = fx_.Target();
  // The count is taken first so that the last check can show a refused creation attached nothing
  // to the object.
  const size_t modules = target->modules_.size();
  // The lookup is case-sensitive: "embers" doesn't find "Embers".
  ExpectEngineError([&] { fx_.manager_->CreateEmitter("embers", target.get()); }, 52,
                    "CreateEmitter: emitter archetype not found.");
  ExpectEngineError([&] { fx_.manager_->CreateEmitter("Embers", nullptr); }, 54,
                    "CreateEmitter: passed in obj pointer was null.");
  EXPECT_TRUE(fx_.manager_->emitters_.empty());
  EXPECT_EQ(target->modules_.size(), modules);
}

TEST_F(EmitterManagerTest, RateAndTotalAreDrawnFromTheirRanges) {
  EmitterArchetype fixed = DotArchetype("Fixed", 2, 7);
  EmitterArchetype ranged = DotArchetype("Ranged", 2, 7);
  ranged.rangeTotal_ = 5;
  ranged.rangeEmission_ = 3.0f;
  fx_.Add(fixed);
  fx_.Add(ranged);
  auto target = fx_.Target();
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 200; ++i) {
    // Each creation reseeds from the ticks, so with a clock that stood still all 200 emitters
    // would draw the same total.
    fx_.ticks_.now_ = i;
    EXPECT_EQ(fx_.Create("Fixed", *target)->total_, 7);
    Emitter* e = fx_.Create("Ranged", *target);
    ASSERT_GE(e->total_, 7);
    // The range of a total excludes its upper end: 7 plus 0 to 4, so five values and never 12. The
    // rate below runs from 2 to 2 + 3 = 5.
    ASSERT_LE(e->total_, 11);
    ++seen[static_cast<size_t>(e->total_ - 7)];
    EXPECT_GE(e->rate_, 2.0f);
    EXPECT_LE(e->rate_, 5.0f);
  }
  // Every one of the five totals must turn up, which rules out a draw that misses an end of the
  // range.
  for (int count : seen) EXPECT_GT(count, 0);
  EXPECT_EQ(target->modules_.back(), fx_.manager_->emitters_.back());  // attached to the object too
}

TEST_F(EmitterManagerTest, EveryCreationReseedsFromTheTicks) {
  fx_.Add(DotArchetype("A", 1, 1));
  auto target = fx_.Target();
  fx_.ticks_.now_ = 777;
  fx_.Create("A", *target);
  const int first = Random::Next();
  // Moves the generator one draw further, so that the match below can't come from a generator that
  // simply wasn't touched.
  Random::Next();
  fx_.Create("A", *target);  // the same millisecond
  EXPECT_EQ(Random::Next(), first);
  // Seeding by hand gives the same first value, so a creation leaves the generator exactly as the
  // ticks seeded it.
  Random::Seed(777);
  EXPECT_EQ(Random::Next(), first);
}

TEST_F(EmitterManagerTest, FinishedEmittersGoAtTheUpdateAfterTheirLastDeathIndefiniteOnesStay) {
  EmitterArchetype burst = DotArchetype("Burst", 1, 2);
  burst.emitsGrad_ = false;
  burst.frameData_[0]->kf_.minDuration_ = 0.1f;
  EmitterArchetype gradual = DotArchetype("Gradual", 60, 1);
  gradual.frameData_[0]->kf_.minDuration_ = 0.3f;
  // Rate 0 means it never emits, so it looks idle all the time; only emitsIndef_ keeps it in the
  // list.
  EmitterArchetype endless = DotArchetype("Endless", 0, 1);
  endless.emitsIndef_ = true;
  for (const auto& a : {burst, gradual, endless}) fx_.Add(a);
  auto target = fx_.Target();
  Emitter* b = fx_.Create("Burst", *target);
  Emitter* g = fx_.Create("Gradual", *target);
  Emitter* e = fx_.Create("Endless", *target);
  fx_.manager_->Update(0.2f);  // the burst's particles pass their keyframe; the gradual one emits
  fx_.manager_->Update(0.2f);  // the burst's particles die
  // The emitter is still listed after its last particle has died, so reading it here is valid.
  // After the next update b must no longer be dereferenced.
  EXPECT_EQ(b->live_, 0);
  EXPECT_EQ(fx_.manager_->emitters_.size(), 3u);
  fx_.manager_->Update(0.2f);  // the burst goes; the gradual one's particle dies
  EXPECT_EQ(fx_.manager_->emitters_, (std::list<Emitter*>{g, e}));
  EXPECT_EQ(g->live_, 0);
  fx_.manager_->Update(0.2f);
  EXPECT_EQ(fx_.manager_->emitters_, (std::list<Emitter*>{e}));
  for (int i = 0; i < 10; ++i) fx_.manager_->Update(0.2f);
  EXPECT_EQ(fx_.manager_->emitters_.size(), 1u);
  EXPECT_EQ(target->GetModule(ModuleType::Emitter), e);
}

TEST_F(EmitterManagerTest, RemovingTakesTheEmitterOffItsObjectAndItsCount) {
  EmitterArchetype burst = DotArchetype("Burst", 1, 4);
  burst.emitsGrad_ = false;
  fx_.Add(burst);
  auto target = fx_.Target();
  Emitter* first = fx_.Create("Burst", *target);
  Emitter* second = fx_.Create("Burst", *target);
  // Bursts emit at creation, so two times four particles count before any update has run.
  EXPECT_EQ(fx_.manager_->particleCount_, 8u);
  fx_.manager_->RemoveEmitter(first);
  EXPECT_EQ(fx_.manager_->particleCount_, 4u);
  // With the first emitter gone, the lookup by type finds the second one.
  EXPECT_EQ(target->GetModule(ModuleType::Emitter), second);
  fx_.manager_->RemoveEmitter(nullptr);
  // The clone carries live particles of its own. If its removal were not ignored, they would be
  // taken off the count, and the count couldn't end at exactly zero below.
  std::unique_ptr<Module> copy(second->Clone());  // not listed: ignored
  fx_.manager_->RemoveEmitter(static_cast<Emitter*>(copy.get()));
  EXPECT_EQ(fx_.manager_->emitters_.size(), 1u);
  // The object's first emitter, as the level's behaviours drop one.
  RemoveFirstEmitter(target.get());
  // The object has no emitter left by now, so the second call must do nothing.
  RemoveFirstEmitter(target.get());
  EXPECT_TRUE(fx_.manager_->emitters_.empty());
  EXPECT_EQ(fx_.manager_->particleCount_, 0u);
}

TEST_F(EmitterManagerTest, AnObjectHandsItsEmittersBackAndTheManagerGoesFirstAtShutdown) {
  fx_.Add(DotArchetype("A", 1, 1));
  auto leaving = fx_.Target();
  auto staying = fx_.Target();
  AttachEmitter("A", leaving.get());
  AttachEmitter("A", staying.get());
  // Destroying the object takes its emitter out of the manager's list, so no later update meets an
  // emitter without an owner.
  leaving.reset();
  EXPECT_EQ(fx_.manager_->emitters_.size(), 1u);
  // In the opposite order, the manager takes its emitters off objects that are still alive, so the
  // object isn't left with a pointer to a deleted module.
  EmitterManager::DestroyInstance();
  EXPECT_EQ(staying->GetModule(ModuleType::Emitter), nullptr);
  AttachEmitter("A", staying.get());  // no manager: no emitter, no error
  EXPECT_EQ(staying->GetModule(ModuleType::Emitter), nullptr);
}

// Over the limit, the emitter that tried to emit goes; the ones after it wait
// for the next frame, and the engine reports the error once.
TEST_F(EmitterManagerTest, TooManyParticlesRemovesThatEmitterAndIsReportedOnce) {
  EmitterArchetype many = DotArchetype("Many", 1, 1);
  many.emitsIndef_ = true;
  many.minTotal_ = 10001;
  // One frame gathers 2 * 10001 particles, and an emitter releases half of what it gathered, so a
  // single update emits all 10001.
  many.minEmission_ = 60.0f * 2 * 10001;
  // Long enough that no particle dies and lowers the count before the engine runs.
  many.frameData_[0]->kf_.minDuration_ = 100.0f;
  fx_.Add(many);
  fx_.Add(DotArchetype("Later", 60, 5));
  auto target = fx_.Target();
  Emitter* flood = fx_.Create("Many", *target);
  Emitter* later = fx_.Create("Later", *target);
  // Filling the pool itself raises no error; it is the attempt to emit in the following update
  // that does.
  flood->Update(kFrame);
  EXPECT_EQ(fx_.manager_->particleCount_, 10001u);

  FakeTicks clock;
  Engine engine(clock);
  engine.AddSystem(fx_.manager_);
  engine.dt_ = kFrame;
  isRunning = true;
  testing::internal::CaptureStderr();
  engine.Update();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "InitParticle: too many particles! Deleting emitter.\n");
  EXPECT_EQ(fx_.manager_->emitters_, (std::list<Emitter*>{later}));
  // The error cut the manager's update short, so this emitter had no turn in that frame.
  EXPECT_EQ(later->emitted_, 0);
  // Removing the flooding emitter took all its particles off the count, which is what lets the
  // next frame run without an error.
  EXPECT_EQ(fx_.manager_->particleCount_, 0u);
  testing::internal::CaptureStderr();
  engine.Update();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(later->emitted_, 1);
}

TEST_F(EmitterManagerTest, TheParticlePassDrawsEveryLiveParticleOfEveryEmitter) {
  EmitterArchetype burst = DotArchetype("Burst", 1, 2);
  burst.emitsGrad_ = false;
  fx_.Add(burst);
  auto target = fx_.Target();
  fx_.Create("Burst", *target);
  fx_.Create("Burst", *target);
  fx_.manager_->Update(0.1f);
  // Calls left by earlier code would otherwise be counted among the four expected from two
  // emitters with two particles each.
  drawQueue.clear();
  DrawEmitters();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].texture_, "dot");
  EXPECT_NEAR(calls[0].color_.a, 0.3f, 1e-5f);  // fading in: 0.1 s into a first third of 1/3 s
}

}  // namespace
