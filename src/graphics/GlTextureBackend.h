#pragma once
#include "graphics/TextureBackend.h"

// The real texture calls: OpenGL and SDL's contexts on the graphics window.
class GlTextureBackend : public TextureBackend {
 public:
  GLuint CreateTexture(const unsigned char* pixels, int width, int height) override;
  void DeleteTexture(GLuint id) override;
  SDL_GLContext CreateLoaderContext() override;
  bool MakeCurrent(SDL_GLContext context) override;
  void Finish() override;
  void DeleteContext(SDL_GLContext context) override;

 private:
  SDL_Window* window_ = nullptr;  // the window current when the loader context was made
};
