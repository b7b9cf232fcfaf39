/*
 * Synthesizes the game's effects by layering noise bursts, pitch-swept tones and instrument notes
 * into one buffer with MixInto. Small helpers build the raw layers; each public function sets
 * their timing and balance, then hands the mix to Finish, or to Ring when it should sound in a
 * room. Gains inside a recipe are therefore only relative, since the closing Normalize sets the
 * final peak. Each effect seeds a generator of its own, so calls share no state, but its draws
 * form one sequence: adding or moving a draw changes the random values after it.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace effects {

namespace {

using synth::Frames;
using synth::kPi;
using synth::kRate;
using synth::Rng;

// Noise shaped by an exponential decay and a band; the base of many hits.
Buffer Burst(Rng& rng, float seconds, float hz, float q, float decay) {
  Buffer b = synth::Noise(Frames(seconds), rng);
  synth::BandPass(b, hz, q);
  // The envelope comes after the filter, so the filter cannot soften the sharp start. Decay is a
  // rate per second: at 30 the level is down to about 37% after 1/30 s and about 1.5% after 0.14
  // s.
  for (size_t i = 0; i < b.size(); ++i) b[i] *= std::exp(-static_cast<float>(i) / kRate * decay);
  return b;
}

Buffer Tone(float seconds, float f0, float f1, float decay) {
  Buffer b = synth::Chirp(seconds, f0, f1);
  for (size_t i = 0; i < b.size(); ++i) b[i] *= std::exp(-static_cast<float>(i) / kRate * decay);
  // These fades keep a tone from clicking when it is mixed into the middle of a longer sound,
  // where the edge fades in Finish do not reach.
  synth::FadeEdges(b, 0.003f, 0.02f);
  return b;
}

// Works on its own copy, so the caller's mix stays as it was. Normalize has to come last because
// the high-pass and the fades can both change the highest sample.
Buffer Finish(Buffer b, float peak = 0.8f) {
  synth::HighPass(b, 20.0f);
  synth::FadeEdges(b, 0.002f, 0.03f);
  synth::Normalize(b, peak);
  return b;
}

// Room for the sound to ring out, the room itself, then the finish.
Buffer Ring(Buffer b, float tail, float wet, float size, float peak = 0.8f) {
  // The silence must be there before the reverb runs; added afterwards it would hold no echoes.
  b.resize(b.size() + static_cast<size_t>(Frames(tail)), 0.0f);
  synth::Reverb(b, wet, size);
  return Finish(std::move(b), peak);
}

// A short chirp of a small bird: a few quick downward sweeps.
Buffer Bird(Rng& rng) {
  Buffer out;
  const float base = 2500.0f + 2000.0f * rng.Uniform();
  const int notes = 2 + rng.Below(4);
  for (int n = 0; n < notes; ++n) {
    // Each note falls to the bird's shared base pitch from 20 to 40% above it, for example from
    // 3900 to 3000 Hz. Notes last 60 to 110 ms but start 90 ms apart, so the longer ones overlap.
    Buffer chirp = Tone(0.06f + 0.05f * rng.Uniform(), base * (1.2f + 0.2f * rng.Uniform()), base, 20.0f);
    synth::MixInto(out, chirp, Frames(0.09f * n), 1.0f);
  }
  return out;
}

}  // namespace

Buffer ForestAmbience(uint32_t seed) {
  Rng rng(seed);
  const float loop = 24.0f;
  // The extra 2 s past the 24 s loop give late bird calls and the reverb somewhere to ring before
  // WrapTail deals with them.
  Buffer wind = synth::Noise(Frames(loop + 2.0f), rng);
  synth::LowPass(wind, 500.0f);
  synth::LowPass(wind, 700.0f);
  for (size_t i = 0; i < wind.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Periods of 8 and 3 s fit the 24 s loop 3 and 8 times, so the gain matches at its two ends.
    // The product of the sines keeps the gain between 0.2 and 1.
    wind[i] *= 0.6f + 0.4f * std::sin(2.0f * kPi * t / 8.0f) * std::sin(2.0f * kPi * t / 3.0f + 1.0f);
  }
  Buffer leaves = synth::Noise(Frames(loop + 2.0f), rng);
  synth::BandPass(leaves, 3500.0f, 0.7f);
  for (size_t i = 0; i < leaves.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Four whole 6 s swells fit the loop, for the same reason as in the wind.
    leaves[i] *= 0.08f * (0.5f + 0.5f * std::sin(2.0f * kPi * t / 6.0f + 2.0f));
  }
  Buffer out = wind;
  // The wind is leveled before anything is added, which gives the leaf and bird gains a fixed
  // reference.
  synth::Normalize(out, 0.35f);
  synth::MixInto(out, leaves, 0);
  for (int i = 0; i < 14; ++i) {
    Buffer bird = Bird(rng);
    // A call can start right up to the end of the loop. The longest, five notes, takes 0.47 s and
    // still fits in the spare 2 s.
    synth::MixInto(out, bird, Frames(loop * rng.Uniform()), 0.08f + 0.1f * rng.Uniform());
  }
  // Reverb goes before the wrap so that its tail is carried over the loop point too.
  synth::Reverb(out, 0.3f, 0.8f);
  synth::WrapTail(out, Frames(loop));
  return Finish(out, 0.6f);
}

Buffer Footsteps(bool dirt, uint32_t seed) {
  Rng rng(seed);
  const float interval = 0.34f;
  const int steps = 4;
  // Four steps 0.34 s apart give a loop of 1.36 s, plus 0.3 s of room for the tail.
  Buffer out(static_cast<size_t>(Frames(interval * steps + 0.3f)), 0.0f);
  for (int s = 0; s < steps; ++s) {
    Buffer step;
    if (dirt) {
      // Dirt is a dull burst between 500 and 650 Hz with a little grit and a thud; the other
      // surface is brighter and longer, with its crunch arriving 20 ms late.
      step = Burst(rng, 0.14f, 500.0f + 150.0f * rng.Uniform(), 1.2f, 30.0f);
      Buffer grit = Burst(rng, 0.08f, 2500.0f, 1.5f, 45.0f);
      synth::MixInto(step, grit, Frames(0.01f), 0.35f);
      Buffer thud = Tone(0.08f, 120.0f, 70.0f, 40.0f);
      synth::MixInto(step, thud, 0, 0.5f);
    } else {
      step = Burst(rng, 0.18f, 3000.0f + 800.0f * rng.Uniform(), 0.8f, 22.0f);
      Buffer crunch = Burst(rng, 0.12f, 6000.0f, 1.0f, 35.0f);
      synth::MixInto(step, crunch, Frames(0.02f), 0.5f);
      Buffer soft = Tone(0.06f, 110.0f, 80.0f, 45.0f);
      synth::MixInto(step, soft, 0, 0.3f);
    }
    // Timing wanders by up to 10 ms either way so the run sounds less mechanical. The constant 10
    // ms added at the end keeps the first step from starting before sample 0.
    synth::MixInto(out, step, Frames(interval * s + 0.01f * rng.Signed() + 0.01f), 0.8f + 0.2f * rng.Uniform());
  }
  synth::WrapTail(out, Frames(interval * steps));
  return Finish(out, 0.7f);
}

Buffer CreatureSteps(uint32_t seed) {
  Rng rng(seed);
  const float interval = 0.28f;
  const int steps = 4;
  Buffer out(static_cast<size_t>(Frames(interval * steps + 0.4f)), 0.0f);
  for (int s = 0; s < steps; ++s) {
    Buffer thud = Tone(0.2f, 90.0f, 45.0f, 18.0f);
    Buffer dirt = Burst(rng, 0.15f, 700.0f, 1.0f, 25.0f);
    synth::MixInto(thud, dirt, 0, 0.5f);
    // Every second step is softer, giving the gait a heavy-light pattern that repeats evenly over
    // the four steps.
    synth::MixInto(out, thud, Frames(interval * s), s % 2 ? 0.7f : 1.0f);
  }
  synth::WrapTail(out, Frames(interval * steps));
  return Finish(out, 0.75f);
}

Buffer WingBuzz(uint32_t seed) {
  Rng rng(seed);
  const float loop = 1.2f;
  Buffer out(static_cast<size_t>(Frames(loop)), 0.0f);
  Buffer noise = synth::Noise(static_cast<int>(out.size()), rng);
  synth::BandPass(noise, 900.0f, 1.5f);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // Whole cycles of the wing beat and the buzz fit the loop, so it never clicks.
    const float beat = 0.5f + 0.5f * std::sin(2.0f * kPi * 15.0f * t);
    // At 180 Hz the 1.2 s loop holds 216 cycles, and the 15 Hz beat makes 18. A new rate or loop
    // length has to keep both products whole.
    phase += 2.0f * kPi * 180.0f / kRate;
    out[i] = (std::sin(phase) * 0.5f + std::sin(2.0f * phase) * 0.25f + noise[i]) * beat;
  }
  synth::LowPass(out, 3000.0f);
  return Finish(out, 0.55f);
}

Buffer Hover(uint32_t seed) {
  Rng rng(seed);
  Buffer out = instruments::Pluck(synth::MidiToHz(84.0f), 0.25f, 0.7f, rng);
  Buffer tick = Tone(0.05f, 2400.0f, 2000.0f, 60.0f);
  synth::MixInto(out, tick, 0, 0.3f);
  return Finish(out, 0.5f);
}

Buffer StartGame(uint32_t seed) {
  Rng rng(seed);
  Buffer out;
  // MIDI note numbers of a rising C major arpeggio, played over a C major chord on the pad.
  const float notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) synth::MixInto(out, instruments::Bell(synth::MidiToHz(notes[i]), 1.4f), Frames(0.09f * i));
  synth::MixInto(out, instruments::Pad({synth::MidiToHz(60), synth::MidiToHz(64), synth::MidiToHz(67)}, 0.8f, 0.05f,
                                       2000.0f, rng), 0, 0.5f);
  return Ring(out, 0.5f, 0.35f, 0.7f);
}

Buffer Barrier(bool up, uint32_t seed) {
  Rng rng(seed);
  Buffer shimmer;
  for (int i = 0; i < 6; ++i) {
    // Both directions move in steps of three semitones: up runs from 72 to 87, down from 90 to 75.
    const float note = up ? 72.0f + 3.0f * i : 90.0f - 3.0f * i;
    synth::MixInto(shimmer, instruments::Bell(synth::MidiToHz(note), 0.8f), Frames(0.08f * i), 0.5f);
  }
  Buffer rumble = synth::Noise(Frames(1.2f), rng);
  synth::LowPass(rumble, 200.0f);
  synth::LowPass(rumble, 200.0f);
  for (size_t i = 0; i < rumble.size(); ++i) {
    const float t = static_cast<float>(i) / rumble.size();
    // Here t is a fraction of the length, not seconds. Raising swells and fades back to zero;
    // lowering starts at full level and drops to about 2%.
    rumble[i] *= up ? std::sin(kPi * t) : std::exp(-t * 4.0f);
  }
  // Two low-pass passes leave the rumble quiet, so it is brought to a known level before mixing.
  synth::Normalize(rumble, 0.6f);
  synth::MixInto(shimmer, rumble, 0);
  if (!up) synth::MixInto(shimmer, Burst(rng, 0.6f, 1500.0f, 0.7f, 8.0f), Frames(0.05f), 0.3f);
  return Ring(shimmer, 0.4f, 0.3f, 0.7f);
}

Buffer WaveComplete(uint32_t seed) {
  Rng rng(seed);
  // Two bells a fourth apart, 79 to 84; SpiritFound uses a wider fifth, 81 to 88, to stay
  // distinguishable.
  Buffer out = instruments::Bell(synth::MidiToHz(79), 1.0f);
  synth::MixInto(out, instruments::Bell(synth::MidiToHz(84), 1.2f), Frames(0.14f));
  return Ring(out, 0.3f, 0.3f, 0.6f, 0.7f);
}

Buffer SpiritRescued(uint32_t seed) {
  Rng rng(seed);
  Buffer out;
  // An E minor arpeggio, over a pad that holds only E and B.
  const float notes[] = {76, 79, 83, 88, 91};
  for (int i = 0; i < 5; ++i) synth::MixInto(out, instruments::Bell(synth::MidiToHz(notes[i]), 1.5f), Frames(0.1f * i), 0.6f);
  synth::MixInto(out, instruments::Pad({synth::MidiToHz(64), synth::MidiToHz(71), synth::MidiToHz(76)}, 1.2f, 0.3f,
                                       2500.0f, rng), 0, 0.6f);
  return Ring(out, 0.6f, 0.4f, 0.85f);
}

Buffer SpiritFound(uint32_t seed) {
  Rng rng(seed);
  Buffer out = instruments::Bell(synth::MidiToHz(81), 0.9f);
  synth::MixInto(out, instruments::Bell(synth::MidiToHz(88), 1.0f), Frames(0.16f), 0.8f);
  return Ring(out, 0.4f, 0.4f, 0.8f, 0.7f);
}

Buffer ProjectileHit(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Tone(0.2f, 220.0f, 80.0f, 18.0f);
  synth::MixInto(out, Burst(rng, 0.15f, 1800.0f, 0.9f, 30.0f), 0, 0.8f);
  return Finish(out);
}

Buffer SpitHit(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Burst(rng, 0.3f, 700.0f, 2.0f, 14.0f);
  // The bubble's pitch rises from 300 to 900 Hz, against the falling tone of ProjectileHit.
  Buffer bubble = Tone(0.12f, 300.0f, 900.0f, 20.0f);
  synth::MixInto(out, bubble, Frames(0.02f), 0.4f);
  return Finish(out);
}

Buffer Fizzle(uint32_t seed) {
  Rng rng(seed);
  Buffer out = synth::Noise(Frames(0.45f), rng);
  // The closing filter dulls the noise while the envelope below fades it, so the sound seems to
  // die out rather than stop.
  synth::SweepLowPass(out, 6000.0f, 400.0f);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::exp(-static_cast<float>(i) / kRate * 6.0f);
  return Finish(out, 0.5f);
}

Buffer CreatureAttack(uint32_t seed) {
  Rng rng(seed);
  const float growl[3] = {500.0f, 1000.0f, 2400.0f};
  Buffer out = instruments::Vowel(growl, 95.0f, 70.0f, 0.5f, rng);
  Buffer swipe = synth::Noise(Frames(0.25f), rng);
  synth::SweepLowPass(swipe, 800.0f, 6000.0f);
  synth::FadeEdges(swipe, 0.1f, 0.1f);
  // The 0.25 s swipe starts halfway through the 0.5 s growl, so both end together.
  synth::MixInto(out, swipe, Frames(0.25f), 0.6f);
  return Finish(out);
}

Buffer CreatureDeath(uint32_t seed) {
  Rng rng(seed);
  const float groan[3] = {450.0f, 800.0f, 2200.0f};
  Buffer out = instruments::Vowel(groan, 110.0f, 45.0f, 1.1f, rng);
  // The low tone enters at 0.5 s and lasts 0.6 s, ending with the 1.1 s groan.
  synth::MixInto(out, Tone(0.6f, 80.0f, 40.0f, 6.0f), Frames(0.5f), 0.6f);
  return Finish(out);
}

Buffer Spit(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Burst(rng, 0.2f, 2500.0f, 1.2f, 25.0f);
  synth::MixInto(out, Tone(0.1f, 600.0f, 1400.0f, 25.0f), 0, 0.5f);
  return Finish(out, 0.7f);
}

Buffer SwordHit(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Burst(rng, 0.12f, 2000.0f, 0.8f, 35.0f);
  // These frequencies are not whole multiples of one another, which makes the ring metallic rather
  // than a musical note.
  const float partials[] = {1870.0f, 2630.0f, 3920.0f};
  for (float f : partials) synth::MixInto(out, Tone(0.35f, f, f * 0.99f, 12.0f), 0, 0.25f);
  synth::MixInto(out, Tone(0.12f, 180.0f, 90.0f, 30.0f), 0, 0.6f);
  return Finish(out);
}

Buffer FlierDeath(uint32_t seed) {
  Rng rng(seed);
  Buffer buzz(static_cast<size_t>(Frames(0.8f)));
  float phase = 0.0f;
  for (size_t i = 0; i < buzz.size(); ++i) {
    const float t = static_cast<float>(i) / buzz.size();
    // Phase is counted in cycles, so each sample adds frequency over rate, here falling from 600
    // to 150 Hz. The next line keeps it within 0..1 for the sawtooth.
    phase += (600.0f - 450.0f * t) / kRate;
    phase -= std::floor(phase);
    // Since t is a fraction, the factor 30 means 30 wobbles over the whole sound, or 37.5 per
    // second at 0.8 s.
    buzz[i] = (2.0f * phase - 1.0f) * (1.0f - t) * (0.6f + 0.4f * std::sin(2.0f * kPi * 30.0f * t));
  }
  synth::LowPass(buzz, 2500.0f);
  synth::MixInto(buzz, Burst(rng, 0.2f, 1200.0f, 1.0f, 15.0f), Frames(0.55f), 0.4f);
  return Finish(buzz);
}

Buffer CreatureHurt(uint32_t seed) {
  Rng rng(seed);
  const float grunt[3] = {600.0f, 1100.0f, 2500.0f};
  Buffer out = instruments::Vowel(grunt, 140.0f, 100.0f, 0.3f, rng);
  synth::MixInto(out, Burst(rng, 0.1f, 900.0f, 1.0f, 40.0f), 0, 0.5f);
  return Finish(out);
}

Buffer FlierDamage(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Tone(0.25f, 900.0f, 1500.0f, 12.0f);
  synth::MixInto(out, Burst(rng, 0.1f, 3000.0f, 1.2f, 40.0f), 0, 0.4f);
  return Finish(out, 0.7f);
}

Buffer PlayerDamage(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Tone(0.25f, 160.0f, 70.0f, 12.0f);
  const float oof[3] = {700.0f, 1200.0f, 2600.0f};
  // The voice enters 20 ms after the blow and ends just before the 0.25 s tone does.
  synth::MixInto(out, instruments::Vowel(oof, 220.0f, 170.0f, 0.22f, rng), Frames(0.02f), 0.6f);
  synth::MixInto(out, Burst(rng, 0.12f, 1500.0f, 0.8f, 35.0f), 0, 0.5f);
  return Finish(out);
}

Buffer DashWhoosh(uint32_t seed) {
  Rng rng(seed);
  Buffer out = synth::Noise(Frames(0.45f), rng);
  Buffer shaped(out.size());
  // A band that rises and falls as the blade of air passes.
  float y1 = 0, y2 = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / out.size();
    const float hz = 500.0f + 3500.0f * std::sin(kPi * t);
    const float w = 2.0f * kPi * hz / kRate, alpha = std::sin(w) / 3.0f;
    // A two-pole resonator whose coefficients are recomputed for each sample, as its center moves
    // from 500 Hz up to 4000 and back. It feeds on its last two outputs, so y2 must take the old
    // y1 before y1 is replaced.
    const float y = (alpha * out[i] + 2.0f * std::cos(w) * y1 - (1.0f - alpha) * y2) / (1.0f + alpha);
    y2 = y1;
    y1 = y;
    shaped[i] = y * std::sin(kPi * t);
  }
  return Finish(shaped, 0.75f);
}

Buffer PlayerDeath(uint32_t seed) {
  Rng rng(seed);
  Buffer out;
  // A falling D minor line. Each note is held 0.55 s but the next comes after 0.45 s, so they
  // overlap while the low D minor pad fades in beneath.
  const float notes[] = {69, 65, 62, 57};
  for (int i = 0; i < 4; ++i) {
    synth::MixInto(out, instruments::Strings(synth::MidiToHz(notes[i]), 0.55f, 1800.0f), Frames(0.45f * i), 0.6f);
  }
  synth::MixInto(out, instruments::Pad({synth::MidiToHz(50), synth::MidiToHz(53), synth::MidiToHz(57)}, 1.8f, 0.6f,
                                       900.0f, rng), Frames(0.6f), 0.7f);
  return Ring(out, 0.8f, 0.4f, 0.85f);
}

Buffer Throw(uint32_t seed) {
  Rng rng(seed);
  Buffer out = synth::Noise(Frames(0.22f), rng);
  synth::SweepLowPass(out, 1500.0f, 7000.0f);
  // The half sine starts and ends at zero, so the throw swells and passes while the filter opens.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= std::sin(kPi * static_cast<float>(i) / out.size());
  synth::MixInto(out, Tone(0.12f, 500.0f, 900.0f, 25.0f), 0, 0.2f);
  return Finish(out, 0.6f);
}

Buffer DashEmpty(uint32_t seed) {
  Rng rng(seed);
  Buffer out = Burst(rng, 0.15f, 400.0f, 1.5f, 30.0f);
  synth::MixInto(out, Tone(0.1f, 300.0f, 200.0f, 40.0f), 0, 0.5f);
  return Finish(out, 0.5f);
}

Buffer Logo(int which, uint32_t seed) {
  Rng rng(seed);
  Buffer out;
  // Values other than 1 and 2 share the last branch. All three chimes use notes of D major.
  if (which == 1) {
    const std::vector<float> chord = {synth::MidiToHz(50), synth::MidiToHz(57), synth::MidiToHz(62), synth::MidiToHz(66)};
    out = instruments::Pad(chord, 1.6f, 0.4f, 2200.0f, rng);
    synth::MixInto(out, instruments::Bell(synth::MidiToHz(78), 2.0f), Frames(0.3f), 0.4f);
  } else if (which == 2) {
    const float notes[] = {74, 78, 81, 86};
    for (int i = 0; i < 4; ++i) synth::MixInto(out, instruments::Bell(synth::MidiToHz(notes[i]), 1.8f), Frames(0.16f * i), 0.6f);
  } else {
    const float notes[] = {62, 69, 74, 76, 78};
    for (int i = 0; i < 5; ++i) {
      synth::MixInto(out, instruments::Pluck(synth::MidiToHz(notes[i]), 2.0f, 0.4f, rng), Frames(0.12f * i), 0.6f);
    }
  }
  return Ring(out, 0.8f, 0.4f, 0.85f);
}

// A gentle, old voice in a language of its own: vowel syllables with a
// falling, speaking pitch, phrases parted by breaths.
Buffer ElderVoice(uint32_t seed) {
  Rng rng(seed);
  const float vowels[5][3] = {{730, 1090, 2440}, {530, 1840, 2480}, {270, 2290, 3010}, {570, 840, 2410}, {300, 870, 2240}};
  Buffer out;
  // A running position in seconds; it moves on after each syllable and again after each phrase.
  float t = 0.1f;
  for (int phrase = 0; phrase < 5; ++phrase) {
    const int syllables = 4 + rng.Below(5);
    float pitch = 125.0f + 15.0f * rng.Uniform();
    for (int s = 0; s < syllables; ++s) {
      const float length = 0.13f + 0.12f * rng.Uniform();
      // The factor lies between 0.96 and 1.02, so pitch mostly sinks. The next syllable starts
      // where this one ends, which keeps the glide unbroken within a phrase.
      const float next = pitch * (0.96f + 0.06f * rng.Uniform());
      Buffer syllable = instruments::Vowel(vowels[rng.Below(5)], pitch, next, length, rng);
      Buffer consonant = Burst(rng, 0.03f, 3500.0f, 1.0f, 80.0f);
      synth::MixInto(out, consonant, Frames(t), 0.15f);
      // The vowel follows its consonant by 20 ms. As t advances by the length plus 30 ms, the next
      // consonant comes 10 ms after this vowel ends.
      synth::MixInto(out, syllable, Frames(t + 0.02f));
      t += length + 0.03f;
      pitch = next;
    }
    t += 0.45f + 0.2f * rng.Uniform();
  }
  return Ring(out, 0.5f, 0.25f, 0.6f, 0.8f);
}

Buffer WinningZoomOut(uint32_t seed) {
  Rng rng(seed);
  Buffer swell = synth::Noise(Frames(2.5f), rng);
  synth::SweepLowPass(swell, 200.0f, 5000.0f);
  for (size_t i = 0; i < swell.size(); ++i) {
    const float t = static_cast<float>(i) / swell.size();
    // This curve peaks two thirds of the way through, near 1.67 s, at a gain of about 0.44. The
    // bells enter at 1.8 s, just past the crest.
    swell[i] *= t * t * (1.0f - t) * 3.0f;
  }
  Buffer out = instruments::Pad({synth::MidiToHz(55), synth::MidiToHz(62), synth::MidiToHz(67), synth::MidiToHz(71)},
                                2.4f, 1.2f, 2600.0f, rng);
  synth::MixInto(out, swell, 0, 0.5f);
  const float notes[] = {79, 83, 86, 91};
  for (int i = 0; i < 4; ++i) synth::MixInto(out, instruments::Bell(synth::MidiToHz(notes[i]), 1.5f), Frames(1.8f + 0.1f * i), 0.4f);
  return Ring(out, 0.8f, 0.4f, 0.85f);
}

Buffer PauseChime(bool pausing, uint32_t seed) {
  Rng rng(seed);
  // The same two notes in opposite order: falling for pausing, rising for resuming.
  const float first = pausing ? 79.0f : 74.0f, second = pausing ? 74.0f : 79.0f;
  Buffer out = instruments::Pluck(synth::MidiToHz(first), 0.6f, 0.5f, rng);
  synth::MixInto(out, instruments::Pluck(synth::MidiToHz(second), 0.7f, 0.5f, rng), Frames(0.12f));
  return Ring(out, 0.2f, 0.3f, 0.6f, 0.6f);
}

}  // namespace effects
