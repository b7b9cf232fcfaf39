#include <cstring>

#include "FuzzReader.h"
#include "FuzzText.h"
#include "core/ControlNames.h"

// The message table is read while the text registry is built; each message's
// control names are filled as a draw fills them, for the keys and for a pad.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::PrepareTextRegistry();
  fuzz::EnterScratchFolder();
  const char* credits = fuzz::EmptyListFile();
  fuzz::WriteBytes("Data/AllCredits.json", reinterpret_cast<const uint8_t*>(credits), std::strlen(credits));
  return fuzz::ReadAsFile(data, size, "Data/AllMessages.json", [] {
    TextData::DestroyInstance();
    for (const auto& [name, message] : TextData::GetInstance()->messages_) {
      for (const bool pad : {false, true}) FillControlNames(message.contents_, kDefaultKeyBindings, pad);
    }
  });
}
