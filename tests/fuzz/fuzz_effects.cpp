#include "FuzzReader.h"
#include "graphics/animation/VFXManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh registry each time: definitions are kept by name and would pile up.
  return fuzz::ReadAsFile(data, size, "VFX/Effect.json", [] {
    VFXManager::DestroyInstance();
    VFXManager::GetInstance()->LoadVFX("VFX");
  });
}
