#pragma once
#include <cstdint>
#include <vector>

#include "Synth.h"

// Loops of music composed from a key, a chord progression and a mood.
namespace music {

enum class Mood { Dawn, Calm, Bright, Battle, Epic, Triumph, Dark };
enum class Lead { Flute, Bell, Pluck, Strings, Brass };

struct Piece {
  float bpm = 90.0f;
  int root = 57;  // MIDI note of the key's tonic (57: A3)
  bool minor = false;
  std::vector<int> progression;  // scale degree 0-6 of each bar's chord, repeated
  int bars = 8;
  Mood mood = Mood::Calm;
  Lead lead = Lead::Flute;
  uint32_t seed = 1;
};

// The piece as a seamless loop (its reverb tail folded onto the start).
synth::Buffer Compose(const Piece& piece);

// A battle percussion layer that fits any battle piece of the same tempo and length.
synth::Buffer DrumLayer(float bpm, int bars, uint32_t seed);

}  // namespace music
