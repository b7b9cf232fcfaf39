/*
 * Makes and reshapes mono float buffers at the fixed rate kRate: random numbers, mixing,
 * envelopes, filters, noise, sweeps, reverb and loop folding. The filters and the reverb work in
 * place and start from silence on each call, so a sound must be passed whole, not in pieces. Only
 * MixInto() and WrapTail() change a buffer's length.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace synth {

// An xorshift generator: a state of zero would stay zero for good, which is why the constructor
// swaps a zero seed for 1.
uint32_t Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// Keeps the top 24 bits, which a float holds exactly, so the result stays below 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 8) / 16777216.0f; }

float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

void MixInto(Buffer& dst, const Buffer& src, int start, float gain) {
  // A negative start moves the whole sound to frame 0; its head is not cut off.
  if (start < 0) start = 0;
  if (dst.size() < src.size() + static_cast<size_t>(start)) dst.resize(src.size() + start, 0.0f);
  for (size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

void Scale(Buffer& buffer, float gain) {
  for (float& v : buffer) v *= gain;
}

void Normalize(Buffer& buffer, float peak) {
  float max = 0.0f;
  for (float v : buffer) max = std::max(max, std::fabs(v));
  // Silence is left as it is, which avoids dividing by zero.
  if (max > 0.0f) Scale(buffer, peak / max);
}

void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds) {
  const int in = std::min<int>(Frames(inSeconds), static_cast<int>(buffer.size()));
  const int out = std::min<int>(Frames(outSeconds), static_cast<int>(buffer.size()));
  for (int i = 0; i < in; ++i) buffer[i] *= static_cast<float>(i) / in;
  for (int i = 0; i < out; ++i) buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / out;
}

float Adsr(float t, float length, float attack, float decay, float sustain, float release) {
  if (t < 0.0f) return 0.0f;
  float level;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
  } else {
    level = sustain;
  }
  // The release scales whatever level the earlier stages give: with sustain 0.6 and release 0.2, a
  // point 0.1 s past the end gives 0.6 * 0.5 = 0.3.
  if (t > length) level *= std::max(0.0f, 1.0f - (t - length) / release);
  return level;
}

void LowPass(Buffer& buffer, float hz) {
  const float a = 1.0f - std::exp(-2.0f * kPi * hz / kRate);
  float y = 0.0f;
  for (float& v : buffer) v = y += a * (v - y);
}

void HighPass(Buffer& buffer, float hz) {
  const float a = 1.0f - std::exp(-2.0f * kPi * hz / kRate);
  float y = 0.0f;
  for (float& v : buffer) {
    y += a * (v - y);
    // What remains after taking away the low-passed signal is the high part.
    v -= y;
  }
}

void BandPass(Buffer& buffer, float hz, float q) {
  const float w = 2.0f * kPi * hz / kRate;
  const float alpha = std::sin(w) / (2.0f * q);
  const float b0 = alpha, b2 = -alpha;
  const float a0 = 1.0f + alpha, a1 = -2.0f * std::cos(w), a2 = 1.0f - alpha;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& v : buffer) {
    const float y = (b0 * v + b2 * x2 - a1 * y1 - a2 * y2) / a0;
    x2 = x1;
    x1 = v;
    y2 = y1;
    y1 = y;
    v = y;
  }
}

void SweepLowPass(Buffer& buffer, float fromHz, float toHz) {
  float y = 0.0f;
  const auto n = static_cast<float>(buffer.size());
  for (size_t i = 0; i < buffer.size(); ++i) {
    // Moves by equal ratios, so halfway from 400 to 1600 Hz is 800; both cutoffs must be above
    // zero.
    const float hz = fromHz * std::pow(toHz / fromHz, static_cast<float>(i) / n);
    const float a = 1.0f - std::exp(-2.0f * kPi * hz / kRate);
    buffer[i] = y += a * (buffer[i] - y);
  }
}

Buffer Noise(int frames, Rng& rng) {
  Buffer buffer(static_cast<size_t>(frames));
  for (float& v : buffer) v = rng.Signed();
  return buffer;
}

Buffer Chirp(float seconds, float f0, float f1) {
  Buffer buffer(static_cast<size_t>(Frames(seconds)));
  float phase = 0.0f;
  for (size_t i = 0; i < buffer.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(buffer.size());
    // Adds up the phase frame by frame, so the wave stays continuous while its frequency changes.
    phase += 2.0f * kPi * f0 * std::pow(f1 / f0, t) / kRate;
    buffer[i] = std::sin(phase);
  }
  return buffer;
}

namespace {

// A delay line fed back into itself. store low-passes the feedback, so high frequencies die away
// faster with each pass. Reverb() fills the fields by position, so their order matters.
struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float feedback, store = 0.0f, damp;
  float Process(float x) {
    const float out = line[pos];
    store = out * (1.0f - damp) + store * damp;
    line[pos] = x + store * feedback;
    pos = (pos + 1) % line.size();
    return out;
  }
};

struct AllPass {
  std::vector<float> line;
  size_t pos = 0;
  float Process(float x) {
    const float delayed = line[pos];
    const float out = delayed - x;
    line[pos] = x + delayed * 0.5f;
    pos = (pos + 1) % line.size();
    return out;
  }
};

}  // namespace

void Reverb(Buffer& buffer, float wet, float size) {
  const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491};
  const int allPassLengths[] = {556, 441, 341};
  std::vector<Comb> combs;
  // Lengths are written for 44100 Hz and scaled to kRate: 1116 becomes 809 frames. Feedback must
  // stay below 1 for the echoes to decay; size 0.8 gives 0.924.
  for (int length : combLengths) {
    combs.push_back(Comb{std::vector<float>(static_cast<size_t>(length * kRate / 44100), 0.0f), 0,
                         0.7f + 0.28f * size, 0.0f, 0.3f});
  }
  std::vector<AllPass> passes;
  for (int length : allPassLengths) {
    passes.push_back(AllPass{std::vector<float>(static_cast<size_t>(length * kRate / 44100), 0.0f)});
  }
  for (float& v : buffer) {
    float sum = 0.0f;
    for (Comb& comb : combs) sum += comb.Process(v * 0.15f);
    for (AllPass& pass : passes) sum = pass.Process(sum);
    v = v * (1.0f - wet * 0.5f) + sum * wet;
  }
}

void WrapTail(Buffer& buffer, int length) {
  if (static_cast<int>(buffer.size()) <= length) {
    buffer.resize(static_cast<size_t>(length), 0.0f);
    return;
  }
  // The modulo lets a tail longer than the loop wrap more than once: with length 100, frame 230
  // lands on frame 30.
  for (size_t i = static_cast<size_t>(length); i < buffer.size(); ++i) buffer[i % length] += buffer[i];
  buffer.resize(static_cast<size_t>(length));
}

}  // namespace synth
