#include "FuzzReader.h"
#include "core/DataPaths.h"
#include "core/Module.h"
#include "core/ModuleLoader.h"

// The file's own class decides what is read, so one kind's file reaches every
// registered module class.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DataPaths() = {{"ObjectFolder", "Fuzz", "Objects/Fuzz/"}, {"Json", "Transform", "Module.json"}};
  return fuzz::ReadAsFile(data, size, "Objects/Fuzz/Module.json",
                          [] { delete LoadModule("Fuzz", ModuleType::Transform); });
}
