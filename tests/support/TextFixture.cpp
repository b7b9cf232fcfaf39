#include "support/TextFixture.h"

#include "graphics/text/TextData.h"

int32_t FakeGlyphTextures::Create(int, int, const unsigned char*) {
  live_.insert(next_);
  return next_++;
}

void FakeGlyphTextures::Delete(const std::vector<uint32_t>& textures) {
  // What remains in live_ are the textures created but not yet deleted; an unknown id is ignored.
  for (uint32_t t : textures) live_.erase(static_cast<int32_t>(t));
}

std::string TextFixture::GameFont() { return std::string(QUILM_RUN_DIR) + "/" + TextData::kGameFontPath; }

TextFixture::TextFixture(const std::string& creditsJson) : oldDir_(std::filesystem::current_path()) {
  std::filesystem::create_directory(dir_.path() + "/Data");
  dir_.Write("Data/AllMessages.json", "{\"value0\": []}");
  dir_.Write("Data/AllCredits.json", creditsJson);
  std::filesystem::current_path(dir_.path());
  TextData::DestroyInstance();
  SetGlyphTextures(&textures_);
  TextData::SetFontPath(GameFont());
}

TextFixture::~TextFixture() {
  // The registry goes first, while textures_ is still installed to take its deletions.
  TextData::DestroyInstance();
  SetGlyphTextures(nullptr);
  TextData::SetFontPath(TextData::kGameFontPath);
  // Leaves the scratch folder before dir_ removes it.
  std::filesystem::current_path(oldDir_);
}
