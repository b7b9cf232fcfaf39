#pragma once
// The text registry without GL for the fuzz targets, on a system font (the
// game's font is made by the asset build, which the fuzz build skips).
#include <cstdlib>
#include <vector>

#include "graphics/text/GlyphTextures.h"
#include "graphics/text/TextData.h"

namespace fuzz {

class NoGlGlyphs : public GlyphTextures {
 public:
  void BeginUpload() override {}
  int32_t Create(int, int, const unsigned char*) override { return 1; }
  void Delete(const std::vector<uint32_t>&) override {}
};

// Glyphs without GL and a font; QUILM_FUZZ_FONT overrides the font.
inline void PrepareTextRegistry() {
  static NoGlGlyphs glyphs;
  SetGlyphTextures(&glyphs);
  const char* font = std::getenv("QUILM_FUZZ_FONT");
  TextData::SetFontPath(font ? font : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

inline const char* EmptyListFile() { return R"({"value0": []})"; }

}  // namespace fuzz
