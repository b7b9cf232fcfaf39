/*
 * Feeds the fuzzer's bytes to the texture list reader as AllTextures.json.
 */
#include "FuzzReader.h"
#include "graphics/textures/TextureInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::ReadAsFile(data, size, "AllTextures.json", [] { LoadTextureList("AllTextures.json"); });
}
