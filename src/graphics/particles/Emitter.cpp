/*
 * Runs one effect's particles in a fixed pool of records, where a negative lifetime_ marks a free
 * record and firstFree_ is the lowest free one, or total_ when the pool is full. Update first
 * emits what the elapsed time calls for, then ages, moves, fades and places each live record. A
 * particle that outlives a keyframe enters the next one through ResetParticle, or dies after the
 * last. Births and deaths also change the particle count shared by all emitters through the
 * manager.
 */
#include "graphics/particles/Emitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/Physics.h"
#include "core/SquareCollider.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/particles/EllipsePattern.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/MapManager.h"
#include "graphics/particles/QuadraticPattern.h"
#include "graphics/particles/SinWavePattern.h"
#include "graphics/textures/TextureManager.h"
#include "platform/Random.h"

namespace {

// The next draw of the generator as a float in 0..1.
float R() { return static_cast<float>(Random::Next()) / static_cast<float>(Random::kMax); }

// One cell of a sprite sheet, by the registry's whole-pixel division.
glm::vec2 CellSize(const std::string& texture) {
  // The division drops the remainder: a sheet 100 pixels wide with 3 columns has cells 33 wide.
  const auto width = static_cast<std::uint32_t>(TextureGetWidth(texture));
  const auto height = static_cast<std::uint32_t>(TextureGetHeight(texture));
  return glm::vec2(static_cast<float>(width / TextureGetCols(texture)),
                   static_cast<float>(height / TextureGetRows(texture)));
}

// A keyframe's drawn duration. A negative one lasts no time at all, so the
// record is never taken for the free mark.
float Duration(const KeyFrame& kf, float r) { return std::max(0.0f, kf.minDuration_ + r * kf.rangeDuration_); }

// The matrix rotates first and translates second, so a sprite turns about its own origin rather
// than the world's.
glm::mat4 Placement(const Particle& p) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), glm::vec3(p.position_.x, p.position_.y, 0.0f)), p.rotation_,
                     glm::vec3(0.0f, 0.0f, 1.0f));
}

// Opacity rises over a keyframe's first third and falls over its last.
void Fade(Particle& p) {
  // With a lifetime of 3, age 0.5 gives opacity 0.5 and so does age 2.5. The middle third assigns
  // nothing, so the opacity keeps its last value there.
  const float left = p.lifetime_ - p.age_;
  const float third = p.lifetime_ / 3.0f;
  if (third <= 0.0f) {
    p.opacity_ = 0.0f;  // a keyframe of no length is never seen
  } else if (third > left) {
    p.opacity_ = left / third;
  } else if (p.age_ < third) {
    p.opacity_ = p.age_ / third;
  }
}

}  // namespace

// emitted_ reads the member because the parameter has been moved from, which relies on archetype_
// being declared before it. A burst archetype starts with its total already counted, so Emit adds
// nothing later unless emission is indefinite.
Emitter::Emitter(std::shared_ptr<const EmitterArchetype> archetype, GameObject* target, float rate,
                 std::int32_t total)
    : Module(kType),
      archetype_(std::move(archetype)),
      target_(target),
      rate_(rate),
      total_(total),
      emitted_(archetype_->emitsGrad_ ? 0 : total) {
  owner_ = target;
}

// An emitter deleted directly is unlisted here while live_ is still readable, so its particles
// leave the shared count. After RemoveEmitter it is no longer listed and the call does nothing.
Emitter::~Emitter() {
  if (EmitterManager::Exists()) EmitterManager::GetInstance()->Detach(this);
}

// The copy shares the archetype, has records of its own and starts with the same target_.
Module* Emitter::Clone() const { return new Emitter(*this); }

// A total of 0 counts as finished at once, since nothing is live and 0 >= 0.
bool Emitter::IsFinished() const { return !archetype_->emitsIndef_ && live_ <= 0 && emitted_ >= total_; }

void Emitter::Init() {
  // The clamp keeps a negative total from turning into a huge unsigned size.
  particles_.assign(static_cast<std::size_t>(std::max(total_, 0)), Particle{});
  if (!archetype_->emitsGrad_) {
    for (std::int32_t i = 0; i < total_; ++i) InitParticle();
  }
}

glm::vec4 Emitter::TargetVelocity() const {
  const Physics* physics = target_ ? target_->Get<Physics>() : nullptr;
  return physics ? physics->velocity_ : glm::vec4(0.0f);
}

float Emitter::GetOwnerHeading() const {
  const glm::vec4 v = TargetVelocity();
  // Tested apart because atan2 of a zero y and a negative zero x is pi, which would turn a resting
  // object's particles around.
  if (v.x == 0.0f && v.y == 0.0f) return 0.0f;
  return std::atan2(v.y, v.x);
}

// keyframe_ must be below the number of keyframes; Visit checks this before it calls
// ResetParticle.
const FrameData& Emitter::Frame(const Particle& particle) const {
  return *archetype_->frameData_[static_cast<std::size_t>(particle.keyframe_)];
}

// The single draw r scales speed, acceleration, spin and duration together, so with positive
// ranges a faster particle also lives longer. Call it before InitPattern, which may replace the
// velocity and acceleration set here.
void Emitter::StartKeyframe(Particle& p, const KeyFrame& kf, float dir, float r) const {
  const float speed = kf.minVelMag_ + r * kf.rangeVelMag_;
  p.velocity_ = glm::vec4(std::cos(dir) * speed, std::sin(dir) * speed, 1.0f, 1.0f);
  p.direction_ = dir;
  p.acceleration_ = kf.minAccelMag_ + r * kf.rangeAccelMag_;
  p.rotationVelocity_ = kf.minRotVel_ + r * kf.rangeRotVel_;
  p.rotationFactor_ = kf.minRotAccel_ + r * kf.rangeRotAccel_;
  p.opacity_ = kf.opacity_;
  p.opacityVelocity_ = kf.opacityVel_;
  p.opacityAcceleration_ = kf.opacityAccel_;
  p.age_ = 0.0f;
  p.lifetime_ = Duration(kf, r);
}

void Emitter::InitParticle() {
  EmitterManager* manager = EmitterManager::GetInstance();
  // The manager's Update catches code 56, removes the emitter and passes the exception on.
  if (manager->particleCount_ > kParticleLimit) {
    throw EngineException(56, "InitParticle: too many particles! Deleting emitter.");
  }
  // Every record is in use: nothing is emitted until one dies.
  if (firstFree_ < 0 || firstFree_ >= total_ || static_cast<std::size_t>(firstFree_) >= particles_.size()) return;
  const float r1 = R();
  const float r2 = R();
  const float r3 = R();
  const KeyFrame& kf = archetype_->frameData_.front()->kf_;
  const float heading = GetOwnerHeading();
  const float dir = heading + kf.minVelDir_ + r1 * kf.rangeVelDir_;
  const auto asset = static_cast<std::int32_t>(Random::Next() % static_cast<int>(archetype_->assets_.size()));
  const std::string& texture = archetype_->assets_[static_cast<std::size_t>(asset)];
  // Looked up before the record changes, so a missing texture leaves it free.
  const glm::vec2 cell = CellSize(texture);

  const auto slot = static_cast<std::size_t>(firstFree_);
  Particle& p = particles_[slot];
  const glm::vec4 origin = target_ ? target_->Position() : glm::vec4(0.0f);
  p.position_ = origin + kf.minInitPos_ +
                glm::vec4(r3 * kf.rangeInitPos_.x, r2 * kf.rangeInitPos_.y, kf.rangeInitPos_.z, kf.rangeInitPos_.w);
  StartKeyframe(p, kf, dir, r1);
  p.keyframe_ = 0;
  p.baseDirection_ = heading;
  p.rotation_ = kf.minInitDir_ + r1 * kf.rangeInitDir_;
  p.texture_ = texture;
  p.assetIndex_ = asset;
  p.cellSize_ = cell;
  p.transform_ = Placement(p);
  ++emitted_;
  ++live_;
  ++manager->particleCount_;
  // Needs the position and keyframe values set above: an ellipse is centred relative to position_,
  // and a quadratic path overwrites the velocity.
  InitPattern(slot);
  if (archetype_->isAnimated_) p.animationId_ = AnimationManager::GetInstance()->Play(p.texture_, 0);

  firstFree_ = total_;
  // The search can start at 1: record 0 is either the one just filled or was already live, because
  // firstFree_ is the lowest free record. If none is found, firstFree_ stays at total_.
  for (std::int32_t i = 1; i < total_; ++i) {
    if (particles_[static_cast<std::size_t>(i)].lifetime_ < 0.0f) {
      firstFree_ = i;
      break;
    }
  }
}

void Emitter::ResetParticle(std::size_t slot) {
  Particle& p = particles_[slot];
  const float r1 = R();
  const KeyFrame& kf = Frame(p).kf_;
  // Directions accumulate: the new keyframe turns from the direction of the last one, not from the
  // owner's heading.
  const float dir = p.direction_ + kf.minVelDir_ + r1 * kf.rangeVelDir_;
  const auto asset = static_cast<std::int32_t>(Random::Next() % static_cast<int>(archetype_->assets_.size()));
  const std::string& texture = archetype_->assets_[static_cast<std::size_t>(asset)];
  const glm::vec2 cell = CellSize(texture);

  const std::int32_t previousAsset = p.assetIndex_;
  // Must come before StartKeyframe, which overwrites direction_.
  p.baseDirection_ = p.direction_;
  StartKeyframe(p, kf, dir, r1);
  p.texture_ = texture;
  p.assetIndex_ = asset;
  p.cellSize_ = cell;
  p.transform_ = Placement(p);
  // With an unchanged asset the running animation carries on instead of starting over.
  if (archetype_->isAnimated_ && asset != previousAsset) {
    p.animationId_ = AnimationManager::GetInstance()->Play(p.texture_, 0);
  }
  InitPattern(slot);
}

void Emitter::InitPattern(std::size_t slot) {
  Particle& p = particles_[slot];
  const float f = R();
  const float c = R();
  const float d = R();
  const MovementPattern& mp = *Frame(p).mp_;
  if (mp.type_ == kQuadraticPattern) {
    const auto& q = static_cast<const QuadraticPattern&>(mp);
    // The path reaches its extreme point after t seconds. For a y offset of 100 and t = 2, the
    // velocity is 100 and the acceleration -50, so after 2 seconds the particle has risen 200 -
    // 100 = 100 and its y velocity is 0.
    const float t = q.minExtremaDuration_ + f * q.rangeExtremaDuration_ - p.age_;
    p.velocity_.x = (q.minExtremaPos_.x + d * q.rangeExtremaPos_.x) / t;
    p.velocity_.y = (q.minExtremaPos_.y + c * q.rangeExtremaPos_.y) * 2.0f / t;
    p.acceleration_ = -p.velocity_.y / t;
  } else if (mp.type_ == kSinWavePattern) {
    const auto& s = static_cast<const SinWavePattern&>(mp);
    p.amplitude_ = s.minAmplitude_ + f * s.rangeAmplitude_;
    // A drawn value of 5 gives 0.05 radians per unit of x.
    p.frequency_ = (s.minPeriod_ + f * s.rangePeriod_) / 100.0f;
    if (s.flipAmplitude_ && Random::Next() % 2 == 1) p.amplitude_ = -p.amplitude_;
  } else if (mp.type_ == kEllipsePattern) {
    const auto& e = static_cast<const EllipsePattern&>(mp);
    p.radiusX_ = e.minXAxis_ + f * e.rangeXAxis_;
    p.radiusY_ = e.minYAxis_ + f * e.rangeYAxis_;
    p.center_ = p.position_ + e.minCenter_ +
                glm::vec4(d * e.rangeCenter_.x, c * e.rangeCenter_.y, e.rangeCenter_.z, e.rangeCenter_.w);
    p.angularVelocity_ = e.minAngleVel_ + f * e.rangeAngleVel_;
    if (e.clockwise_) p.angularVelocity_ = -p.angularVelocity_;
    // The fixed start uses the direction from particle to centre: with the particle at (0, 0) and
    // the centre at (10, 0) the angle is 0, which puts it at x = 10 + radiusX_.
    p.angle_ = e.randomDistrib_ ? f * 2.0f * 3.1415f
                                : std::atan2(p.center_.y - p.position_.y, p.center_.x - p.position_.x);
  }
}

void Emitter::Update(float dt) {
  // Emission comes first, so new particles are moved and scaled in this same update.
  Emit(dt);
  if (live_ <= 0) return;  // every record is free
  const float depthScale = MapManager::GetInstance()->IsoDepthScale();
  const std::size_t visited = std::min(particles_.size(), static_cast<std::size_t>(std::max(total_, 0)));
  for (std::size_t i = 0; i < visited; ++i) Visit(i, dt, depthScale);
}

void Emitter::Emit(float dt) {
  accumulator_ += dt;
  const bool indefinite = archetype_->emitsIndef_;
  if (!indefinite && emitted_ >= total_) return;
  // Wide enough for any rate; a count beyond the pool only matters as a sign.
  const double wanted = std::trunc(static_cast<double>(accumulator_) * static_cast<double>(rate_));
  auto n = static_cast<std::int64_t>(std::clamp(wanted, -1e12, 1e12));
  // With a total of 10 and 8 emitted, a count of 5 is cut to 2, of which one is emitted now.
  if (!indefinite && emitted_ + n > total_) n = total_ - emitted_;
  if (n == 0) return;
  // Half the count, rounded up, is emitted.
  for (std::int64_t k = 0; k < (n - 1) / 2 + 1 && n > 0; ++k) {
    InitParticle();
    if (firstFree_ >= total_) break;
  }
  // Cleared even if the pool was full, so no backlog builds up. The fraction is dropped too: at
  // rate 30, 0.048 seconds give 1.44, which emits one particle and restarts from 0.
  accumulator_ = 0.0f;
}

void Emitter::Visit(std::size_t slot, float dt, float depthScale) {
  Particle& p = particles_[slot];
  if (p.lifetime_ < 0.0f) return;
  // The comparison is strict, so a keyframe of zero length still lasts one update.
  while (p.age_ > p.lifetime_) {
    p.age_ -= p.lifetime_;
    ++p.keyframe_;
    if (static_cast<std::size_t>(p.keyframe_) >= archetype_->frameData_.size()) {
      Die(slot);
      return;
    }
    ResetParticle(slot);
  }
  p.age_ += dt;
  Move(p, dt);
  if (archetype_->emitOnObj_) p.position_ += TargetVelocity() * dt;
  p.rotation_ += p.rotationVelocity_ * dt;
  p.rotationVelocity_ *= p.rotationFactor_;
  Fade(p);
  p.transform_ = glm::scale(Placement(p), glm::vec3(p.cellSize_.x, p.cellSize_.y, 1.0f));

  // Just in front of the object's own depth, each record a little nearer.
  const SquareCollider* box = target_ ? target_->Get<SquareCollider>() : nullptr;
  const float y = (target_ ? target_->Position().y : 0.0f) + (box ? box->yOffset_ : 0.0f);
  const float objectDepth = depthScale != 0.0f ? y / depthScale : 0.0f;
  // Written after scaling, straight into the translation column. The remainder is defined because
  // Update visits no slot unless total_ is above 0.
  p.transform_[3].z = objectDepth - static_cast<float>((slot + 1) % static_cast<std::size_t>(total_)) / 10000.0f;
}

void Emitter::Move(Particle& p, float dt) const {
  switch (Frame(p).mp_->type_) {
    case kLinearPattern:
      p.position_ += p.velocity_ * dt;
      // The factor applies once per update and is not scaled by dt: 0.9 takes a speed of 100 to
      // 90, then 81.
      p.velocity_ *= p.acceleration_;
      break;
    case kQuadraticPattern:
      p.position_ += p.velocity_ * dt;
      p.velocity_.y += p.acceleration_ * dt;
      break;
    case kSinWavePattern: {
      const float x = p.position_.x;
      // The sideways speed follows the sine's change over 4 units of x. At x = 0 with frequency
      // 0.1 and amplitude 10 it is sin(0.4) * 10, about 3.9.
      const float w = (std::sin((x + 4.0f) * p.frequency_) - std::sin(x * p.frequency_)) * p.amplitude_;
      // The factor meant for degrees is applied to radians, so the wave turns
      // only slightly with the heading; the game's particles are tuned to it.
      const float a = p.baseDirection_ * 0.017453292f;
      p.position_.x += (-std::sin(a) * w + std::cos(a) * p.velocity_.x) * dt;
      p.position_.y += (std::cos(a) * w + std::sin(a) * p.velocity_.x) * dt;
      p.velocity_ *= p.acceleration_;
      break;
    }
    case kEllipsePattern:
      p.angle_ += p.angularVelocity_ * dt;
      p.position_ = glm::vec4(p.center_.x + std::cos(p.angle_) * p.radiusX_,
                              p.center_.y + std::sin(p.angle_) * p.radiusY_, p.center_.z, p.center_.w + 1.0f);
      // Visit adds the same shift to position_. Without this line the next update would pull the
      // particle back to the old centre.
      if (archetype_->emitOnObj_) p.center_ += TargetVelocity() * dt;
      break;
    default:
      break;
  }
}

void Emitter::Die(std::size_t slot) {
  // Every record that gets here is freed, whatever its last keyframe lasted.
  --live_;
  EmitterManager* manager = EmitterManager::GetInstance();
  // The count is unsigned, so going below 0 would wrap to a huge value.
  if (manager->particleCount_ > 0) --manager->particleCount_;
  particles_[slot].lifetime_ = -1.0f;
  // Keeps firstFree_ the lowest free record, which InitParticle's search relies on.
  firstFree_ = std::min(firstFree_, static_cast<std::int32_t>(slot));
}
