/*
 * Creates a UI element from the fuzzer's bytes, stored two folders deep.
 */
#include "FuzzReader.h"
#include "ui/UIElementFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "UI/Layer/Element.json", [] { CreateUIElement("UI/Layer/Element.json"); });
}
