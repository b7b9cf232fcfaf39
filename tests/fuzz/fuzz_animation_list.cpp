/*
 * Feeds the fuzzer's bytes to the animation list reader as AllAnimations.json.
 */
#include "FuzzReader.h"
#include "graphics/animation/AnimationData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "AllAnimations.json", [] { LoadAnimationList("AllAnimations.json"); });
}
