/*
 * Plants the fuzzer's bytes as Level1's objects.json, then loads the Levels folder.
 */
#include "FuzzReader.h"
#include "core/LevelLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Levels/Level1/objects.json", [] { LoadLevels("Levels"); });
}
