#include "FuzzReader.h"
#include "core/SoundSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "GUIDs.txt", [] {
    SoundSystem::DestroyInstance();  // its event table would otherwise grow across inputs
    SoundSystem::GetInstance()->ParseGUIDs("GUIDs.txt");
  });
}
