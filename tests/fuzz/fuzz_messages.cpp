#include <cstring>

#include "FuzzReader.h"
#include "FuzzText.h"

// The message table is read while the text registry is built.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareTextRegistry();
  fuzz::EnterScratchFolder();
  const char* credits = fuzz::EmptyListFile();
  fuzz::WriteBytes("Data/AllCredits.json", reinterpret_cast<const uint8_t*>(credits), std::strlen(credits));
  return fuzz::ReadAsFile(data, size, "Data/AllMessages.json", [] {
    TextData::DestroyInstance();
    TextData::GetInstance();
  });
}
