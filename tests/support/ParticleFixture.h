#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GameObject.h"
#include "graphics/particles/Emitter.h"
#include "graphics/particles/EmitterArchetype.h"
#include "graphics/particles/EmitterManager.h"
#include "support/FakeTicks.h"
#include "support/MapFixture.h"
#include "support/ObjectFixture.h"

// The emitter manager over archetypes made in code, with a manual clock, a
// background map 100 units high (the depth scale) and size-only textures:
// "dot" (one 32 x 32 cell), "sheet" (two 32 x 16 cells side by side).
class ParticleFixture {
 public:
  ParticleFixture();
  ~ParticleFixture();
  ParticleFixture(const ParticleFixture&) = delete;
  ParticleFixture& operator=(const ParticleFixture&) = delete;

  // An object with Transform, Physics and a box collider lowered by yOffset.
  std::unique_ptr<GameObject> Target(float x = 0, float y = 0, float yOffset = 0);
  // Offers an archetype to CreateEmitter.
  void Add(const EmitterArchetype& archetype);
  // CreateEmitter, then the emitter it attached.
  Emitter* Create(const std::string& name, GameObject& target);

  FakeTicks ticks_;
  EmitterManager* manager_ = nullptr;

 private:
  MapFixture map_;
  ObjectFixture objects_;
};

// A keyframe of a fixed duration that moves nothing.
KeyFrame StillFrame(float duration);
// A gradual, finite archetype of "dot" whose one keyframe lasts a second, linear.
EmitterArchetype DotArchetype(const std::string& name, float rate, int total);
