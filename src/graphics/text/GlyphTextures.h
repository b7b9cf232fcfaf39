#pragma once
#include <cstdint>
#include <vector>

// Where glyph bitmaps become textures. The game uploads them to OpenGL;
// tests put in one without GL.
class GlyphTextures {
 public:
  virtual ~GlyphTextures() = default;
  // Called once before the first Create of a font.
  virtual void BeginUpload() = 0;
  // A texture holding a one-byte-per-pixel bitmap of width x rows.
  virtual int32_t Create(int width, int rows, const unsigned char* bitmap) = 0;
  // Deletes the textures (all in one go).
  virtual void Delete(const std::vector<uint32_t>& textures) = 0;
};

// The OpenGL glyph textures, or a replacement set by SetGlyphTextures.
GlyphTextures& GetGlyphTextures();
// Replaces the glyph textures; nullptr restores OpenGL. Not owned.
void SetGlyphTextures(GlyphTextures* textures);
