/*
 * Creates and deletes RGBA textures, and gives the texture loader a second context that shares
 * them with the main one. CreateLoaderContext must run where the main context is current;
 * MakeCurrent then binds the loader's context to the hidden window on the calling thread, and
 * DeleteContext ends both.
 */
#include "graphics/gl/GlTextureBackend.h"

#include <iostream>

#include "graphics/gl/GlContext.h"

GLuint GlTextureBackend::CreateTexture(const unsigned char* pixels, int width, int height) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // The default minifying filter expects mipmaps, and with only level 0 uploaded the texture would
  // be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Without pixels the texture gets a name and parameters but no storage.
  if (pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  }
  return id;
}

void GlTextureBackend::DeleteTexture(GLuint id) {
  if (id != 0 && GlContextIsCurrent()) glDeleteTextures(1, &id);
}

SDL_GLContext GlTextureBackend::CreateLoaderContext() {
  SDL_Window* mainWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext current = SDL_GL_GetCurrentContext();
  // A window still held means a loader context already exists, so a second is refused.
  if (!mainWindow || !current || window_) return nullptr;
  // Not titled "Quilm": it is no window of the game's to find.
  window_ = SDL_CreateWindow("Quilm texture loader", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext loader = nullptr;
  if (window_) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    loader = SDL_GL_CreateContext(window_);
  }
  if (!loader) {
    std::cerr << "Texture loader: no OpenGL context of its own (" << SDL_GetError()
              << "); loading on the main thread." << std::endl;
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  // Creating it made it current here; the loader thread cannot take it while it is.
  SDL_GL_MakeCurrent(mainWindow, current);
  return loader;
}

bool GlTextureBackend::MakeCurrent(SDL_GLContext context) {
  return SDL_GL_MakeCurrent(window_, context) == 0;
}

std::string GlTextureBackend::ContextError() const { return SDL_GetError(); }

void GlTextureBackend::Finish() {
  // Waits until the GPU has carried out everything issued in this context.
  if (GlContextIsCurrent()) glFinish();
}

void GlTextureBackend::DeleteContext(SDL_GLContext context) {
  if (context) SDL_GL_DeleteContext(context);
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
}
