#include "FuzzReader.h"
#include "core/JsonFile.h"
#include "gameplay/PlayerObject.h"

// The player's controls file: key codes and the walking speed, read whole.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Controls.json", [] {
    PlayerControls controls;
    ReadJsonFile("Controls.json", controls);
  });
}
