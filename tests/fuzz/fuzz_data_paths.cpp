/*
 * Loads the fuzzer's bytes as the data path table, AllPaths.json.
 */
#include "FuzzReader.h"
#include "core/DataPaths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "AllPaths.json", [] { LoadDataPaths("AllPaths.json"); });
}
