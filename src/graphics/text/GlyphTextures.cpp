#include "graphics/text/GlyphTextures.h"

#include <epoxy/gl.h>

#include "graphics/gl/GlContext.h"

namespace {

class GlGlyphTextures : public GlyphTextures {
 public:
  void BeginUpload() override { glPixelStorei(GL_UNPACK_ALIGNMENT, 1); }

  int32_t Create(int width, int rows, const unsigned char* bitmap) override {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RED, width, rows, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return static_cast<int32_t>(texture);
  }

  // After the window was closed no context is current: the textures went
  // with it, and a GL call now would have nothing to act on.
  void Delete(const std::vector<uint32_t>& textures) override {
    if (textures.empty() || !GlContextIsCurrent()) return;
    glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
  }
};

GlGlyphTextures glTextures;
GlyphTextures* replacement = nullptr;

}  // namespace

GlyphTextures& GetGlyphTextures() { return replacement ? *replacement : glTextures; }

void SetGlyphTextures(GlyphTextures* textures) { replacement = textures; }
