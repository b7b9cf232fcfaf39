#include "FuzzReader.h"
#include "app/Settings.h"

// The settings file never stops the game: nothing may escape, and what is
// read must be written back in full.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "Quilm.ini", [] {
    LoadSettings("Quilm.ini", "Quilm.ini");
    SaveSettings("Quilm.ini");
    LoadSettings("Quilm.ini", "Quilm.ini");
  });
}
