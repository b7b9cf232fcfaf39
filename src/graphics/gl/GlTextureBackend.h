#pragma once
#include "graphics/gl/TextureBackend.h"

// The real texture calls: OpenGL, and the loader's SDL context on a hidden
// window of its own (EGL lets a surface be current on one thread at a time).
class GlTextureBackend : public TextureBackend {
 public:
  GLuint CreateTexture(const unsigned char* pixels, int width, int height) override;
  void DeleteTexture(GLuint id) override;
  SDL_GLContext CreateLoaderContext() override;
  bool MakeCurrent(SDL_GLContext context) override;
  std::string ContextError() const override;
  void Finish() override;
  void DeleteContext(SDL_GLContext context) override;

 private:
  SDL_Window* window_ = nullptr;  // the loader's hidden window, while its context lives
};
