/*
 * Loads the fuzzer's bytes as floor materials; a refusal must name floormaterial.json.
 */
#include "FuzzReader.h"
#include "gameplay/FloorMaterial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "floormaterial.json", [] { LoadFloorMaterials("floormaterial.json"); });
}
