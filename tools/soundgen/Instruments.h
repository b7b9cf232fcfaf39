#pragma once
#include <vector>

#include "Synth.h"

// Single notes and hits, each a fresh mono buffer.
namespace instruments {

using synth::Buffer;

Buffer Pluck(float hz, float seconds, float brightness, synth::Rng& rng);  // harp or guitar string
Buffer Pad(const std::vector<float>& hz, float seconds, float attack, float cutoff, synth::Rng& rng);
Buffer Bell(float hz, float seconds);
Buffer Flute(float hz, float seconds, synth::Rng& rng);
Buffer Bass(float hz, float seconds);
Buffer Strings(float hz, float seconds, float cutoff);  // bowed saw section, short or long
Buffer Brass(float hz, float seconds);

Buffer Kick(float gain = 1.0f);
Buffer Snare(synth::Rng& rng);
Buffer HiHat(synth::Rng& rng, float seconds = 0.05f);
Buffer Shaker(synth::Rng& rng);
Buffer Tom(float hz, synth::Rng& rng);
Buffer Taiko(synth::Rng& rng);

// A sung vowel: formants (Hz) over a glottal buzz whose pitch glides f0 -> f1.
Buffer Vowel(const float formants[3], float f0, float f1, float seconds, synth::Rng& rng);

}  // namespace instruments
