#include <cstring>

#include "FuzzReader.h"
#include "FuzzText.h"

namespace {

// The registry built once from empty tables; each input is then read as the credits.
TextData* Registry() {
  static TextData* registry = [] {
    fuzz::PrepareTextRegistry();
    fuzz::EnterScratchFolder();
    const char* empty = fuzz::EmptyListFile();
    for (const char* file : {"Data/AllMessages.json", "Data/AllCredits.json"}) {
      fuzz::WriteBytes(file, reinterpret_cast<const uint8_t*>(empty), std::strlen(empty));
    }
    return TextData::GetInstance();
  }();
  return registry;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TextData* registry = Registry();
  return fuzz::ReadAsFile(data, size, "Data/AllCredits.json", [registry] { registry->ReadCredits(); });
}
