/*
 * Exercises a single emitter: how many particles an update releases, how they pass through their
 * keyframes and die, and where their movement pattern takes them. An emitter owns a fixed pool of
 * records, and a negative lifetime marks a free one; its live count and the manager's global count
 * must both match the pool. Emitters are created through the fixture's manager, since creation,
 * counting and removal go through it. Tests that loop over several cases clear the archetypes, and
 * most remove the emitter at the end of each round. The expected numbers depend on the step size,
 * because motion is advanced once per update.
 */
#include "graphics/particles/Emitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Physics.h"
#include "graphics/particles/EllipsePattern.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/particles/QuadraticPattern.h"
#include "graphics/particles/SinWavePattern.h"
#include "platform/Random.h"
#include "support/ParticleFixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class EmitterTest : public ::testing::Test {
 protected:
  // The records in use, by index.
  static std::vector<int> InUse(const Emitter& e) {
    // A lifetime of exactly zero still counts as in use; only a negative one marks a free record.
    std::vector<int> slots;
    for (size_t i = 0; i < e.particles_.size(); ++i) {
      if (e.particles_[i].lifetime_ >= 0.0f) slots.push_back(static_cast<int>(i));
    }
    return slots;
  }
  // Live counts agree with the pool and with the manager.
  void ExpectExactCounts(const Emitter& e) {
    EXPECT_EQ(static_cast<size_t>(e.live_), InUse(e).size());
    // The manager counts over all emitters, so this check works only while a single emitter has
    // live particles.
    EXPECT_EQ(fx_.manager_->particleCount_, static_cast<uint64_t>(e.live_));
  }

  ParticleFixture fx_;
};

TEST_F(EmitterTest, EmitsHalfTheWholeParticlesGatheredRoundedUp) {
  struct Case {
    float rate;
    int updates;
    int emitted;
  };
  // Rate 10 at 60 Hz: one particle every sixth update. Rate 120: n = 2 each
  // update, so one particle per update, half the nominal rate.
  for (const Case c : {Case{10, 5, 0}, Case{10, 6, 1}, Case{10, 60, 10}, Case{120, 30, 30}, Case{300, 1, 3}}) {
    // The last case gathers 300 / 60 = 5 whole particles in one update and releases (5 + 1) / 2 =
    // 3.
    SCOPED_TRACE(c.rate);
    EmitterArchetype a = DotArchetype("Rate", c.rate, 1000);
    // Outlasts every case, so no deaths interfere with the emission.
    a.frameData_[0]->kf_.minDuration_ = 100.0f;
    // Each round uses the same archetype name, so the previous entry has to go first.
    fx_.manager_->archetypes_.clear();
    fx_.Add(a);
    auto target = fx_.Target();
    Emitter* e = fx_.Create("Rate", *target);
    for (int i = 0; i < c.updates; ++i) e->Update(kFrame);
    EXPECT_EQ(e->emitted_, c.emitted);
  }
}

TEST_F(EmitterTest, FiniteEmitterStopsAtItsTotalAndBurstFillsItsPoolAtOnce) {
  fx_.Add(DotArchetype("Three", 60, 3));
  EmitterArchetype burst = DotArchetype("Burst", 1, 5);
  burst.emitsGrad_ = false;
  fx_.Add(burst);
  auto target = fx_.Target();
  Emitter* three = fx_.Create("Three", *target);
  // At one particle per update, twenty updates could emit far more than three; the total is what
  // stops it.
  for (int i = 0; i < 20; ++i) three->Update(kFrame);
  EXPECT_EQ(three->emitted_, 3);
  EXPECT_EQ(three->live_, 3);

  Emitter* five = fx_.Create("Burst", *target);
  // No update has run on this emitter, so creation alone filled records 0 to 4. The count below
  // adds the three from the other emitter.
  EXPECT_EQ(InUse(*five), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(fx_.manager_->particleCount_, 8u);
  const int emitted = five->emitted_;
  five->Update(0.5f);
  EXPECT_EQ(five->emitted_, emitted);
}

TEST_F(EmitterTest, EachKeyframeFadesInOverItsFirstThirdAndOutOverItsLast) {
  EmitterArchetype a = DotArchetype("Fade", 1, 1);
  a.emitsGrad_ = false;
  // Three seconds per keyframe make each third one second long, so during the fades the opacity
  // can be read straight off the age.
  a.frameData_ = {MakeFrameData(StillFrame(3.0f), std::make_shared<LinearPattern>()),
                  MakeFrameData(StillFrame(3.0f), std::make_shared<LinearPattern>())};
  fx_.Add(a);
  auto target = fx_.Target();
  Emitter* e = fx_.Create("Fade", *target);
  // A reference into the pool stays valid because the pool isn't resized while the emitter runs.
  const Particle& p = e->particles_[0];
  struct Step {
    float dt;
    float opacity;
    int keyframe;
  };
  // Ages 0.5, 0.99, 1.99 (the middle third keeps its value), 2.5, 3, 3.5
  // (past its end: below zero), then the next keyframe starts again from age 0.
  for (const Step s : {Step{0.5f, 0.5f, 0}, Step{0.49f, 0.99f, 0}, Step{1.0f, 0.99f, 0}, Step{0.51f, 0.5f, 0},
                       Step{0.5f, 0.0f, 0}, Step{0.5f, -0.5f, 0}, Step{0.5f, 0.5f, 1}}) {
    e->Update(s.dt);
    EXPECT_NEAR(p.opacity_, s.opacity, 1e-5f) << "age " << p.age_;
    // The keyframe changes at the update after the age has passed its end, not at the one that
    // passes it. That is why a negative opacity appears at age 3.5 while the keyframe is still 0.
    EXPECT_EQ(p.keyframe_, s.keyframe);
  }
}

TEST_F(EmitterTest, AZeroLengthKeyframeIsLeftAtTheNextUpdateAndNeverSeen) {
  EmitterArchetype a = DotArchetype("Blink", 1, 1);
  a.emitsGrad_ = false;
  a.frameData_ = {MakeFrameData(StillFrame(0.0f), std::make_shared<LinearPattern>()),
                  MakeFrameData(StillFrame(1.0f), std::make_shared<LinearPattern>())};
  fx_.Add(a);
  auto target = fx_.Target();
  Emitter* e = fx_.Create("Blink", *target);
  const Particle& p = e->particles_[0];
  EXPECT_EQ(p.keyframe_, 0);
  e->Update(kFrame);
  EXPECT_EQ(p.keyframe_, 0);
  // The particle spends one update in the empty keyframe, and an opacity of zero or less keeps it
  // from showing.
  EXPECT_LE(p.opacity_, 0.0f);
  e->Update(kFrame);
  EXPECT_EQ(p.keyframe_, 1);
}

// Whatever its last keyframe lasted, every particle that passes it is freed
// exactly once, and a record waiting for its next keyframe is never reused.
TEST_F(EmitterTest, DeathStepFreesEveryRecordAndCountsStayExact) {
  // Zero and negative durations are over as soon as they begin, while 0.2 s lasts several updates.
  // All three must free the record once and only once.
  for (float lastDuration : {0.0f, -0.5f, 0.2f}) {
    SCOPED_TRACE(lastDuration);
    fx_.manager_->archetypes_.clear();
    EmitterArchetype a = DotArchetype("Short", 60, 12);
    // 0.05 s is about three updates, so early particles change keyframe or die while the emitter
    // is still handing out records.
    a.frameData_ = {MakeFrameData(StillFrame(0.05f), std::make_shared<LinearPattern>()),
                    MakeFrameData(StillFrame(lastDuration), std::make_shared<LinearPattern>())};
    fx_.Add(a);
    auto target = fx_.Target();
    Emitter* e = fx_.Create("Short", *target);
    // Checks the counts after every update, since a record freed twice or reused too early could
    // even out by the end. The limit of 120 keeps a stalled emitter from looping forever.
    for (int i = 0; i < 120 && e->emitted_ < e->total_; ++i) {
      e->Update(kFrame);
      ExpectExactCounts(*e);
    }
    // One more second, well over the longest life of 0.05 + 0.2 s.
    for (int i = 0; i < 60; ++i) e->Update(kFrame);
    EXPECT_EQ(e->emitted_, 12);
    EXPECT_EQ(e->live_, 0);
    EXPECT_TRUE(e->IsFinished());
    ExpectExactCounts(*e);
    // Takes the emitter out before its object goes out of scope and leaves the global count at
    // zero for the next round.
    fx_.manager_->RemoveEmitter(e);
  }
}

TEST_F(EmitterTest, IndefiniteEmitterWithAFullPoolWaitsForADeath) {
  EmitterArchetype a = DotArchetype("Full", 60, 3);
  a.emitsIndef_ = true;
  a.frameData_[0]->kf_.minDuration_ = 0.5f;
  fx_.Add(a);
  auto target = fx_.Target();
  Emitter* e = fx_.Create("Full", *target);
  for (int i = 0; i < 10; ++i) e->Update(kFrame);
  EXPECT_EQ(e->emitted_, 3);
  // An index equal to the pool size means that no record is free.
  EXPECT_EQ(e->firstFree_, 3);
  ExpectExactCounts(*e);
  // A second of updates covers two lifetimes of 0.5 s, so records are freed and refilled along the
  // way.
  for (int i = 0; i < 60; ++i) {
    e->Update(kFrame);
    ExpectExactCounts(*e);
  }
  EXPECT_GT(e->emitted_, 3);  // the records came back into use
}

// The generator's draws, in the order one emission and its pattern take them.
TEST_F(EmitterTest, NewParticleTakesItsDrawsInOrder) {
  // Nearly every range gets a different size, so a draw used for the wrong value changes the
  // result.
  EmitterArchetype a = DotArchetype("Order", 60, 1);
  a.assets_ = {"dot", "sheet", "dot"};
  KeyFrame kf;
  kf.minDuration_ = 1.0f;
  kf.rangeDuration_ = 2.0f;
  kf.minInitPos_ = glm::vec4(5, 6, 0, 0);
  kf.rangeInitPos_ = glm::vec4(100, 200, 7, 8);
  kf.minVelMag_ = 10.0f;
  kf.rangeVelMag_ = 20.0f;
  kf.minVelDir_ = 0.5f;
  kf.rangeVelDir_ = 1.0f;
  kf.minInitDir_ = 0.25f;
  kf.rangeInitDir_ = 0.5f;
  auto orbit = std::make_shared<EllipsePattern>();
  orbit->rangeCenter_ = glm::vec4(40, 80, 0, 0);
  orbit->minXAxis_ = 10.0f;
  orbit->rangeXAxis_ = 30.0f;
  orbit->rangeAngleVel_ = 2.0f;
  a.frameData_ = {MakeFrameData(kf, orbit)};
  fx_.Add(a);
  auto target = fx_.Target(1000, 2000);
  target->Get<Physics>()->velocity_ = glm::vec4(0, 3, 0, 0);  // heading pi/2
  fx_.ticks_.now_ = 4242;
  Emitter* e = fx_.Create("Order", *target);

  // Replays the generator by hand: three shared draws, one for the asset, then three for the
  // ellipse pattern.
  Random::Seed(4242);
  std::vector<float> r;
  for (int i = 0; i < 7; ++i) r.push_back(static_cast<float>(Random::Next()));
  // Dividing by 32767 scales a draw to between 0 and 1.
  const float r1 = r[0] / 32767, r2 = r[1] / 32767, r3 = r[2] / 32767;
  const int asset = static_cast<int>(r[3]) % 3;
  const float f = r[4] / 32767, c = r[5] / 32767, d = r[6] / 32767;

  // Goes back to the same start, so that InitParticle takes exactly the seven values just
  // recorded.
  Random::Seed(4242);
  // Called directly and not through Update, so the particle is seen as emitted, before any ageing
  // or movement.
  e->InitParticle();
  const Particle& p = e->particles_[0];
  const float dir = 1.5707964f + 0.5f + r1;
  // The first draw is shared by lifetime, direction, speed and rotation. With r1 = 0.5 the
  // lifetime is 2, the speed 20 and the rotation 0.5, so these values always rise together.
  EXPECT_FLOAT_EQ(p.lifetime_, 1.0f + 2.0f * r1);
  EXPECT_FLOAT_EQ(p.direction_, dir);
  EXPECT_FLOAT_EQ(p.baseDirection_, 1.5707964f);
  EXPECT_FLOAT_EQ(p.velocity_.x, std::cos(dir) * (10 + 20 * r1));
  // The third draw places x and the second places y: 1000 + 5 + 100 * r3 and 2000 + 6 + 200 * r2.
  // The pattern's centre below also takes its later draw for x.
  EXPECT_FLOAT_EQ(p.position_.x, 1005 + 100 * r3);
  EXPECT_FLOAT_EQ(p.position_.y, 2006 + 200 * r2);
  // The depth component comes out as the range's full 7, whatever was drawn.
  EXPECT_FLOAT_EQ(p.position_.z, 7.0f);
  EXPECT_FLOAT_EQ(p.rotation_, 0.25f + 0.5f * r1);
  EXPECT_EQ(p.assetIndex_, asset);
  EXPECT_EQ(p.texture_, a.assets_[static_cast<size_t>(asset)]);
  EXPECT_FLOAT_EQ(p.radiusX_, 10 + 30 * f);
  EXPECT_FLOAT_EQ(p.angularVelocity_, 2 * f);
  EXPECT_FLOAT_EQ(p.center_.x, p.position_.x + 40 * d);
  EXPECT_FLOAT_EQ(p.center_.y, p.position_.y + 80 * c);
  EXPECT_FLOAT_EQ(p.angle_, f * 2 * 3.1415f);
}

TEST_F(EmitterTest, CellSizeDepthAndMatrixOfADrawnParticle) {
  EmitterArchetype a = DotArchetype("Depth", 1, 3);
  a.emitsGrad_ = false;
  a.assets_ = {"sheet"};
  fx_.Add(a);
  auto target = fx_.Target(0, 30, 20);  // box base at 50: depth 50 / 100
  Emitter* e = fx_.Create("Depth", *target);
  e->Update(kFrame);
  // 65 pixels over two columns is 32 whole pixels.
  EXPECT_FLOAT_EQ(e->particles_[0].transform_[0][0], 32.0f);
  EXPECT_FLOAT_EQ(e->particles_[0].transform_[1][1], 16.0f);
  // Small steps off the shared depth of 0.5 keep the three particles apart in the drawing order.
  // The index wraps at the pool size, so the last one gets no step.
  const float depths[3] = {0.5f - 0.0001f, 0.5f - 0.0002f, 0.5f};  // (i + 1) mod 3 wraps
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(e->particles_[i].transform_[3].z, depths[i]);
}

// One second of motion of a particle emitted at the origin, by pattern.
TEST_F(EmitterTest, MovementPatterns) {
  // An extremum of 50 reached after 1 s needs a start speed of 2 * 50 / 1 = 100. Each update moves
  // first and slows down afterwards: 0.5 * 100 + 0.5 * 50 = 75, more than the exact curve's 50, so
  // the expected end holds for two half-second steps only.
  auto quadratic = std::make_shared<QuadraticPattern>();
  quadratic->minExtremaDuration_ = 1.0f;
  quadratic->minExtremaPos_ = glm::vec4(30, 50, 0, 0);
  auto wave = std::make_shared<SinWavePattern>();
  wave->minAmplitude_ = 10.0f;
  wave->minPeriod_ = 50.0f;
  auto ring = std::make_shared<EllipsePattern>();
  ring->minCenter_ = glm::vec4(10, 0, 0, 0);
  ring->minXAxis_ = 10.0f;
  ring->minYAxis_ = 5.0f;
  // A quarter turn per second, so the one second simulated below ends straight above or below the
  // centre.
  ring->minAngleVel_ = 1.5707964f;
  // Fixes the start angle; otherwise the end point would depend on a random draw.
  ring->randomDistrib_ = false;
  // A copy of the whole pattern, so reversing its direction leaves ring as it is.
  auto clockwise = std::make_shared<EllipsePattern>(*ring);
  clockwise->clockwise_ = true;
  struct Case {
    const char* name;
    std::shared_ptr<MovementPattern> mp;
    float speed;
    float factor;
    glm::vec2 end;
  };
  const Case cases[] = {
      {"linear", std::make_shared<LinearPattern>(), 6.0f, 1.0f, {6.0f, 0.0f}},
      // The velocity shrinks once per update: 1 + 0.5 after two half steps.
      {"linear slowing", std::make_shared<LinearPattern>(), 2.0f, 0.5f, {1.5f, 0.0f}},
      // Starts at (30, 100) per second, the y speed falling by 100 per second.
      {"quadratic", quadratic, 0.0f, 1.0f, {30.0f, 75.0f}},
      // No forward speed: the wave's push at x = 0 over two steps.
      {"sin wave", wave, 0.0f, 1.0f, {0.0f, 2.0f * 0.5f * std::sin(2.0f) * 10.0f}},
      // Starts at (20, 0), across the centre (10, 0) from where it was emitted;
      // a quarter turn later it is above the centre, or below it clockwise.
      {"ellipse", ring, 0.0f, 1.0f, {10.0f, 5.0f}},
      {"ellipse clockwise", clockwise, 0.0f, 1.0f, {10.0f, -5.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx_.manager_->archetypes_.clear();
    EmitterArchetype a = DotArchetype("Move", 1, 1);
    a.emitsGrad_ = false;
    KeyFrame kf = StillFrame(10.0f);
    kf.minVelMag_ = c.speed;
    // A factor on the velocity, applied once per update: 1 keeps the speed and 0.5 halves it.
    kf.minAccelMag_ = c.factor;
    a.frameData_ = {MakeFrameData(kf, c.mp)};
    fx_.Add(a);
    auto target = fx_.Target();
    Emitter* e = fx_.Create("Move", *target);
    // Two steps, not one, because the slowing, quadratic and wave cases depend on what the first
    // step leaves behind.
    e->Update(0.5f);
    e->Update(0.5f);
    EXPECT_NEAR(e->particles_[0].position_.x, c.end.x, 1e-3f);
    EXPECT_NEAR(e->particles_[0].position_.y, c.end.y, 1e-3f);
    fx_.manager_->RemoveEmitter(e);
  }
}

TEST_F(EmitterTest, ParticlesOfAnEmitterOnTheObjectKeepTheirFormation) {
  for (bool onObject : {true, false}) {
    SCOPED_TRACE(onObject);
    fx_.manager_->archetypes_.clear();
    EmitterArchetype a = DotArchetype("Follow", 1, 1);
    a.emitsGrad_ = false;
    a.emitOnObj_ = onObject;
    fx_.Add(a);
    auto target = fx_.Target(100, 0);
    Emitter* e = fx_.Create("Follow", *target);
    // Set after the burst has already emitted, so the object's movement can reach the particle
    // only through the following done in Update.
    target->Get<Physics>()->velocity_ = glm::vec4(40, 0, 0, 0);
    e->Update(0.5f);
    // Half a second at 40 per second carries the object 20 along, from 100 to 120. With emitOnObj_
    // off, the particle stays where it was emitted.
    EXPECT_FLOAT_EQ(e->particles_[0].position_.x, onObject ? 120.0f : 100.0f);
    fx_.manager_->RemoveEmitter(e);
  }
}

}  // namespace
