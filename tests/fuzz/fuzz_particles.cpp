/*
 * Feeds the fuzzer's bytes to the particle archetype reader as Particle.json.
 */
#include "FuzzReader.h"
#include "graphics/particles/EmitterArchetype.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Particle.json", [] { ReadArchetype("Particle.json"); });
}
