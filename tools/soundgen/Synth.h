#pragma once
#include <cstdint>
#include <vector>

// Small sound-making kit: mono float buffers at one sample rate.
namespace synth {

constexpr int kRate = 32000;
constexpr float kPi = 3.14159265f;

using Buffer = std::vector<float>;

// Deterministic noise and choices; every sound has its own fixed seed.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed ? seed : 1u) {}
  uint32_t Next();
  float Uniform();                  // 0..1
  float Signed() { return Uniform() * 2.0f - 1.0f; }
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

 private:
  uint32_t state_;
};

inline int Frames(float seconds) { return static_cast<int>(seconds * kRate); }
float MidiToHz(float note);

// Adds src into dst at a start frame, scaled; dst grows as needed.
void MixInto(Buffer& dst, const Buffer& src, int start, float gain = 1.0f);
void Scale(Buffer& buffer, float gain);
void Normalize(Buffer& buffer, float peak);
void FadeEdges(Buffer& buffer, float inSeconds, float outSeconds);

// Envelope value at time t (seconds) for a note that lasts `length` seconds.
float Adsr(float t, float length, float attack, float decay, float sustain, float release);

// One-pole filters, in place.
void LowPass(Buffer& buffer, float hz);
void HighPass(Buffer& buffer, float hz);
// Resonant band-pass (two poles), in place.
void BandPass(Buffer& buffer, float hz, float q);
// A cutoff that moves with time: hz(t) sampled per frame.
void SweepLowPass(Buffer& buffer, float fromHz, float toHz);

Buffer Noise(int frames, Rng& rng);
// A sine whose frequency glides exponentially from f0 to f1.
Buffer Chirp(float seconds, float f0, float f1);

// A small room: combs and all-passes, mixed wet over the dry sound.
void Reverb(Buffer& buffer, float wet, float size);

// Folds the tail past `length` frames onto the head, so the buffer loops without a seam.
void WrapTail(Buffer& buffer, int length);

}  // namespace synth
