/*
 * Loads the fuzzer's bytes as encounters into the shared EncounterManager, which is not rebuilt
 * between inputs.
 */
#include "FuzzReader.h"
#include "gameplay/EncounterManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "encounters.json",
                          [] { EncounterManager::GetInstance()->LoadEncounters("encounters.json"); });
}
