/*
 * Feeds the fuzzer's bytes to the mesh list reader as AllMeshes.json.
 */
#include "FuzzReader.h"
#include "graphics/gl/MeshInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "AllMeshes.json", [] { LoadMeshList("AllMeshes.json"); });
}
