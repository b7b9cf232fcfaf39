#pragma once
// Queues one emitter's live particles. Written against the emitter's fields
// (live_, total_, particles_, archetype_->isAnimated_ and per particle
// lifetime_, age_, texture_, animationId_, transform_, opacity_), so any
// emitter with those fields can be drawn.
#include <cstddef>
#include <string>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/passes/PassHelpers.h"

// In the menu, still particles lie just in front of the menu picture.
inline float MenuParticleDepth() { return LayerDepth(kMenuPictureLayer) - 0.001f; }

template <class EmitterT>
void QueueEmitterParticles(EmitterT& emitter, bool inMenu) {
  if (emitter.live_ <= 0) return;
  const bool animated = emitter.archetype_->isAnimated_;
  const float menuDepth = MenuParticleDepth();
  for (int i = 0; i < emitter.total_ && static_cast<std::size_t>(i) < emitter.particles_.size(); ++i) {
    auto& particle = emitter.particles_[static_cast<std::size_t>(i)];
    if (!(particle.lifetime_ > particle.age_)) continue;
    const glm::vec4 color(1.0f, 1.0f, 1.0f, particle.opacity_);
    glm::vec2 uvScale(1.0f), uvTransl(0.0f);
    if (animated) {
      const auto frame = AnimationManager::GetInstance()->GetFrame(particle.texture_, particle.animationId_);
      GetFrameUV(uvScale, uvTransl, static_cast<int>(frame), particle.texture_);
    } else if (inMenu) {
      particle.transform_[3].z = menuDepth;
    }
    PushDrawCall(kDrawWorldSprite, particle.texture_, particle.transform_, uvScale, uvTransl, color, nullptr);
  }
}

// Every emitter of the manager's list (emitters_, pointers in creation order),
// the menu's depth rule applied when inMenu. A manager without that list has
// nothing to draw.
template <class ManagerT>
void QueueManagerParticles(ManagerT& manager, bool inMenu) {
  if constexpr (requires { manager.emitters_; }) {
    for (auto& emitter : manager.emitters_) {
      if (emitter) QueueEmitterParticles(*emitter, inMenu);
    }
  }
}
