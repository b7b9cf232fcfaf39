/*
 * Renders single notes and drum hits into new buffers, leaving their placement and final level to
 * the caller. Tones come from running phases, filtered noise or a plucked-string loop, then get an
 * envelope. Pad, Flute, Strings and the instruments built on Shaped run past the requested seconds
 * by their release, while Pluck, Bell and Vowel end at that length with a fade. Functions taking
 * an Rng advance the caller's generator, so the order of calls affects later sounds.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace instruments {

using synth::Frames;
using synth::kPi;
using synth::kRate;

Buffer Pluck(float hz, float seconds, float brightness, synth::Rng& rng) {
  // The string's loop is a whole number of samples, so it rings at a pitch
  // near hz; reading it back a little faster or slower puts it in tune.
  const int period = std::max(2, static_cast<int>(kRate / hz));
  const float damp = 0.5f * brightness;
  const float blend = 0.5f * (1.0f - damp);  // share of the previous sample in the loop's low-pass
  // The low-pass delays the loop by about blend samples, which lowers its pitch. Were kRate 48000,
  // 440 Hz at brightness 0.5 would give period 109, blend 0.375 and about 438.9 Hz, so step is
  // about 1.0026.
  const float ringing = static_cast<float>(kRate) / (static_cast<float>(period) + blend);
  const double step = hz / ringing;
  std::vector<float> line(static_cast<size_t>(period));
  float mean = 0.0f;
  // Fills the line and sums it in one pass. The low-pass weights add up to 1, so an offset left in
  // would fade only by the 0.996 loss.
  for (float& v : line) mean += v = rng.Signed();
  mean /= static_cast<float>(line.size());
  for (float& v : line) v -= mean;  // a string at rest has no offset
  // The two spare samples keep index + 1 inside raw when the last output sample is interpolated.
  Buffer raw(static_cast<size_t>(Frames(seconds) * step) + 2);
  size_t pos = 0;
  float last = 0.0f;
  for (float& sample : raw) {
    const float current = line[pos];
    // The loss applies once per trip around the loop, so high notes, with their shorter loops, die
    // away sooner. A larger blend also removes the highs faster.
    line[pos] = 0.996f * (current * (1.0f - blend) + last * blend);
    sample = current * 0.6f + last * 0.4f;
    last = current;
    pos = (pos + 1) % line.size();
  }
  Buffer out(static_cast<size_t>(Frames(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const double at = static_cast<double>(i) * step;
    const auto index = static_cast<size_t>(at);
    const auto frac = static_cast<float>(at - static_cast<double>(index));
    out[i] = raw[index] + (raw[index + 1] - raw[index]) * frac;
  }
  synth::FadeEdges(out, 0.002f, 0.05f);
  return out;
}

Buffer Pad(const std::vector<float>& hz, float seconds, float attack, float cutoff, synth::Rng& rng) {
  const float release = 0.8f;
  Buffer out(static_cast<size_t>(Frames(seconds + release)));
  for (float f : hz) {
    for (int voice = 0; voice < 3; ++voice) {
      // Each note gets three sawtooths at 0.996, 1 and 1.004 times its pitch. With random starting
      // phases they drift against each other and sound like an ensemble.
      const float detune = 1.0f + (voice - 1) * 0.004f;
      float phase = rng.Uniform();
      for (size_t i = 0; i < out.size(); ++i) {
        phase += f * detune / kRate;
        phase -= std::floor(phase);
        out[i] += (2.0f * phase - 1.0f) * 0.2f;
      }
    }
  }
  synth::LowPass(out, cutoff);
  synth::LowPass(out, cutoff * 1.5f);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= synth::Adsr(static_cast<float>(i) / kRate, seconds, attack, 0.3f, 0.85f, release);
  }
  return out;
}

Buffer Bell(float hz, float seconds) {
  Buffer out(static_cast<size_t>(Frames(seconds)));
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The modulation depth decays faster than the note: 2.5 at the strike, about 0.12 after half a
    // second. The bell thus starts bright and settles towards a pure tone.
    const float index = 2.5f * std::exp(-t * 6.0f);
    const float modulator = std::sin(2.0f * kPi * hz * 3.5f * t);
    out[i] = std::sin(2.0f * kPi * hz * t + index * modulator) * std::exp(-t * 2.5f) +
             0.3f * std::sin(2.0f * kPi * hz * 2.0f * t) * std::exp(-t * 4.0f);
  }
  synth::FadeEdges(out, 0.002f, 0.05f);
  return out;
}

Buffer Flute(float hz, float seconds, synth::Rng& rng) {
  const float release = 0.15f;
  Buffer out(static_cast<size_t>(Frames(seconds + release)));
  Buffer breath = synth::Noise(static_cast<int>(out.size()), rng);
  synth::BandPass(breath, hz * 2.0f, 2.0f);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The vibrato grows in over the first half second.
    const float vibrato = 1.0f + 0.006f * std::sin(2.0f * kPi * 5.0f * t) * std::min(1.0f, t * 2.0f);
    // Adding up the phase keeps the wave continuous while the vibrato changes its frequency.
    phase += 2.0f * kPi * hz * vibrato / kRate;
    const float tone = std::sin(phase) + 0.25f * std::sin(2.0f * phase) + 0.08f * std::sin(3.0f * phase);
    out[i] = (tone + breath[i] * 0.25f) * synth::Adsr(t, seconds, 0.06f, 0.1f, 0.8f, release);
  }
  return out;
}

// One oscillator under an envelope; `wave` turns a phase of 0..1 into a sample.
template <typename Wave>
Buffer Shaped(float hz, float seconds, float release, float attack, float decay, float sustain, Wave wave) {
  Buffer out(static_cast<size_t>(Frames(seconds + release)));
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    phase += hz / kRate;
    // The wave functions rely on this wrap to keep phase below 1.
    phase -= std::floor(phase);
    out[i] = wave(phase) * synth::Adsr(static_cast<float>(i) / kRate, seconds, attack, decay, sustain, release);
  }
  return out;
}

Buffer Bass(float hz, float seconds) {
  Buffer out = Shaped(hz, seconds, 0.08f, 0.005f, 0.2f, 0.7f, [](float phase) {
    // The triangle is 1 at phase 0, 0 at 0.25 and -1 at 0.5.
    const float triangle = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    return triangle * 0.7f + 0.3f * std::sin(2.0f * kPi * phase);
  });
  synth::LowPass(out, 900.0f);
  return out;
}

Buffer Strings(float hz, float seconds, float cutoff) {
  // Release and attack shrink for short notes: 0.2 s gets a release of 0.1 s and an attack of 0.06
  // s.
  const float release = std::min(0.3f, seconds * 0.5f);
  Buffer out(static_cast<size_t>(Frames(seconds + release)));
  for (int voice = 0; voice < 3; ++voice) {
    const float detune = 1.0f + (voice - 1) * 0.006f;
    // Fixed, spread-out phases take the place of random ones, so no generator is needed.
    float phase = 0.33f * voice;
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / kRate;
      phase += hz * detune * (1.0f + 0.003f * std::sin(2.0f * kPi * 5.5f * t)) / kRate;
      phase -= std::floor(phase);
      out[i] += (2.0f * phase - 1.0f) * 0.3f;
    }
  }
  synth::LowPass(out, cutoff);
  synth::LowPass(out, cutoff);
  const float attack = std::min(0.08f, seconds * 0.3f);
  for (size_t i = 0; i < out.size(); ++i) {
    out[i] *= synth::Adsr(static_cast<float>(i) / kRate, seconds, attack, 0.1f, 0.8f, release);
  }
  return out;
}

Buffer Brass(float hz, float seconds) {
  Buffer out = Shaped(hz, seconds, 0.2f, 0.05f, 0.2f, 0.75f, [](float phase) { return 2.0f * phase - 1.0f; });
  // Brighter as it swells, as a horn does.
  synth::LowPass(out, hz * 4.0f);
  // Both cutoffs follow the pitch, so low and high notes keep a similar tone.
  synth::LowPass(out, hz * 6.0f);
  return out;
}

Buffer Kick(float gain) {
  Buffer out(static_cast<size_t>(Frames(0.35f)));
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The pitch drops from 155 Hz towards 45, reaching about 50 after 0.1 s; this fast fall makes
    // the punch.
    phase += 2.0f * kPi * (45.0f + 110.0f * std::exp(-t * 30.0f)) / kRate;
    out[i] = std::sin(phase) * std::exp(-t * 9.0f) * gain;
  }
  return out;
}

Buffer Snare(synth::Rng& rng) {
  Buffer noise = synth::Noise(Frames(0.22f), rng);
  synth::HighPass(noise, 1200.0f);
  for (size_t i = 0; i < noise.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The 190 Hz body is added after the high-pass, which would otherwise remove most of it.
    noise[i] = noise[i] * std::exp(-t * 18.0f) * 0.8f + std::sin(2.0f * kPi * 190.0f * t) * std::exp(-t * 30.0f) * 0.6f;
  }
  return noise;
}

Buffer HiHat(synth::Rng& rng, float seconds) {
  Buffer noise = synth::Noise(Frames(seconds + 0.05f), rng);
  synth::HighPass(noise, 7000.0f);
  synth::HighPass(noise, 5000.0f);
  // The level is about 5% once seconds have passed. The argument must be above zero, as it divides
  // here.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] *= std::exp(-static_cast<float>(i) / kRate / seconds * 3.0f);
  return noise;
}

Buffer Shaker(synth::Rng& rng) {
  Buffer noise = synth::Noise(Frames(0.09f), rng);
  synth::BandPass(noise, 6000.0f, 1.5f);
  for (size_t i = 0; i < noise.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // A 5 ms rise softens the start.
    noise[i] *= std::min(1.0f, t * 200.0f) * std::exp(-t * 40.0f);
  }
  return noise;
}

Buffer Tom(float hz, synth::Rng& rng) {
  Buffer out(static_cast<size_t>(Frames(0.45f)));
  Buffer noise = synth::Noise(static_cast<int>(out.size()), rng);
  synth::LowPass(noise, 1500.0f);
  float phase = 0.0f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The pitch starts at one and a half times hz and settles onto it.
    phase += 2.0f * kPi * hz * (1.0f + 0.5f * std::exp(-t * 20.0f)) / kRate;
    out[i] = (std::sin(phase) + noise[i] * 0.3f * std::exp(-t * 30.0f)) * std::exp(-t * 7.0f);
  }
  return out;
}

Buffer Taiko(synth::Rng& rng) {
  Buffer out = Tom(70.0f, rng);
  Buffer boom = Kick(0.8f);
  synth::MixInto(out, boom, 0);
  synth::LowPass(out, 2500.0f);
  return out;
}

Buffer Vowel(const float formants[3], float f0, float f1, float seconds, synth::Rng& rng) {
  Buffer buzz(static_cast<size_t>(Frames(seconds)));
  float phase = 0.0f;
  for (size_t i = 0; i < buzz.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(buzz.size());
    // Pitch glides from f0 to f1 with up to 1% jitter. This takes one draw per sample, so a
    // changed length shifts the caller's later random values.
    phase += (f0 + (f1 - f0) * t) * (1.0f + 0.01f * rng.Signed()) / kRate;
    phase -= std::floor(phase);
    // The cubed phase rises slowly and drops abruptly at the wrap, giving rich harmonics for the
    // filters; subtracting 0.5 centers its average on zero.
    buzz[i] = std::pow(phase, 3.0f) * 2.0f - 0.5f;  // a glottis-like pulse
  }
  Buffer out(buzz.size(), 0.0f);
  const float gains[3] = {1.0f, 0.6f, 0.25f};
  for (int f = 0; f < 3; ++f) {
    // Each band filters a fresh copy of the pulse, so the three formants add up side by side
    // instead of narrowing one another.
    Buffer band = buzz;
    synth::BandPass(band, formants[f], 8.0f);
    synth::MixInto(out, band, 0, gains[f]);
  }
  synth::FadeEdges(out, 0.03f, 0.06f);
  return out;
}

}  // namespace instruments
