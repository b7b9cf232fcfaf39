#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Module.h"
#include "graphics/particles/EmitterArchetype.h"
#include "graphics/particles/Particle.h"

class GameObject;

// The particle-effect module of a game object. Made and owned by the emitter
// manager, listed in its object's modules; a fixed pool of total_ records.
class Emitter : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::Emitter;
  static constexpr std::uint64_t kParticleLimit = 10000;

  Emitter(std::shared_ptr<const EmitterArchetype> archetype, GameObject* target, float rate, std::int32_t total);
  ~Emitter() override;  // a still-listed emitter is first taken off the manager

  Module* Clone() const override;  // a copy with its particles, not listed by the manager
  void Update(float dt) override;

  void Init();          // sizes the pool; a burst archetype emits its whole total
  void InitParticle();  // code 56 while more than the limit of particles live
  void ResetParticle(std::size_t slot);  // the particle has moved into its next keyframe
  void InitPattern(std::size_t slot);    // draws the keyframe's pattern values
  float GetOwnerHeading() const;          // radians of the target's velocity; 0 at rest
  // Not indefinite, everything emitted and nothing live.
  bool IsFinished() const;

  std::shared_ptr<const EmitterArchetype> archetype_;
  GameObject* target_;
  float rate_;  // particles per second
  std::int32_t total_;
  std::int32_t emitted_;
  std::int32_t live_ = 0;
  std::int32_t firstFree_ = 0;  // the record the next particle goes into
  float accumulator_ = 0.0f;    // seconds since the last emission that emitted
  std::vector<Particle> particles_;

 private:
  Emitter(const Emitter&) = default;
  void Emit(float dt);
  void Visit(std::size_t slot, float dt, float depthScale);
  void Move(Particle& particle, float dt) const;
  void Die(std::size_t slot);
  const FrameData& Frame(const Particle& particle) const;
  void TakeAsset(Particle& particle, std::int32_t index) const;
  // Age, duration, velocity, spin and opacity of a keyframe just entered.
  void StartKeyframe(Particle& particle, const KeyFrame& kf, float dir, float r) const;
  glm::vec4 TargetVelocity() const;
};
