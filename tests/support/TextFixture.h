#pragma once
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "graphics/text/GlyphTextures.h"
#include "support/TempDir.h"

// Glyph textures without GL: ids count up, deletions are remembered.
class FakeGlyphTextures : public GlyphTextures {
 public:
  void BeginUpload() override {}
  int32_t Create(int, int, const unsigned char*) override;
  void Delete(const std::vector<uint32_t>& textures) override;
  std::set<int32_t> live_;
  int32_t next_ = 1;
};

// While it lives the working directory is a scratch folder holding
// "Data/AllMessages.json" (empty table) and "Data/AllCredits.json" (the given
// text), and the text registry builds from the game's staged font without GL.
class TextFixture {
 public:
  explicit TextFixture(const std::string& creditsJson = "{\"value0\": []}");
  ~TextFixture();
  TextFixture(const TextFixture&) = delete;
  TextFixture& operator=(const TextFixture&) = delete;

  const TempDir& dir() const { return dir_; }
  static std::string GameFont();  // the font the staged game draws with

 private:
  TempDir dir_;
  std::filesystem::path oldDir_;
  FakeGlyphTextures textures_;
};
