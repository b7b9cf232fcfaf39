#pragma once
#include <cstdint>

#include "Synth.h"

// The game's sound effects and ambience, one function per sound.
namespace effects {

using synth::Buffer;

Buffer ForestAmbience(uint32_t seed);      // a seamless loop
Buffer Footsteps(bool dirt, uint32_t seed);  // a seamless loop of running steps
Buffer CreatureSteps(uint32_t seed);       // heavy four-legged steps, looped
Buffer WingBuzz(uint32_t seed);            // an insect-like flier, looped

Buffer Hover(uint32_t seed);
Buffer StartGame(uint32_t seed);
Buffer Barrier(bool up, uint32_t seed);
Buffer WaveComplete(uint32_t seed);
Buffer SpiritRescued(uint32_t seed);
Buffer SpiritFound(uint32_t seed);
Buffer ProjectileHit(uint32_t seed);
Buffer SpitHit(uint32_t seed);
Buffer Fizzle(uint32_t seed);
Buffer CreatureAttack(uint32_t seed);
Buffer CreatureDeath(uint32_t seed);
Buffer Spit(uint32_t seed);
Buffer SwordHit(uint32_t seed);
Buffer FlierDeath(uint32_t seed);
Buffer CreatureHurt(uint32_t seed);
Buffer FlierDamage(uint32_t seed);
Buffer PlayerDamage(uint32_t seed);
Buffer DashWhoosh(uint32_t seed);
Buffer PlayerDeath(uint32_t seed);
Buffer Throw(uint32_t seed);
Buffer DashEmpty(uint32_t seed);
Buffer Logo(int which, uint32_t seed);
Buffer ElderVoice(uint32_t seed);
Buffer WinningZoomOut(uint32_t seed);
Buffer PauseChime(bool pausing, uint32_t seed);

}  // namespace effects
