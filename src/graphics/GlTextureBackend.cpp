/*
 * Uploads RGBA pixels as unfiltered, edge-clamped textures and manages a second GL context for the
 * loader thread. CreateLoaderContext runs first, on a thread with a current context, because
 * MakeCurrent binds to the window it stores.
 */
#include "graphics/GlTextureBackend.h"

#include "graphics/GlContext.h"

GLuint GlTextureBackend::CreateTexture(const unsigned char* pixels, int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without pixels the name is still returned, with its parameters set but no image storage.
  if (pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  return id;
}

void GlTextureBackend::DeleteTexture(GLuint id) {
  if (id != 0 && GlContextIsCurrent()) glDeleteTextures(1, &id);
}

SDL_GLContext GlTextureBackend::CreateLoaderContext() {
  window_ = SDL_GL_GetCurrentWindow();
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  // The loader context is made on the current window, and that window's context is restored
  // afterwards, so both must exist.
  if (!window_ || !current) return nullptr;
  SDL_GLContext loader = SDL_GL_CreateContext(window_);
  // Creating it made it current here; the loader thread cannot take it while it is.
  SDL_GL_MakeCurrent(window_, current);
  return loader;
}

bool GlTextureBackend::MakeCurrent(SDL_GLContext context) {
  return SDL_GL_MakeCurrent(window_, context) == 0;
}

void GlTextureBackend::Finish() {
  if (GlContextIsCurrent()) glFinish();
}

void GlTextureBackend::DeleteContext(SDL_GLContext context) {
  if (context) SDL_GL_DeleteContext(context);
}
