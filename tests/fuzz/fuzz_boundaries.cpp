/*
 * Loads the fuzzer's bytes as boundaries; a refusal must name boundaries.json.
 */
#include "FuzzReader.h"
#include "gameplay/BoundaryLine.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "boundaries.json", [] { LoadBoundaries("boundaries.json"); });
}
