#pragma once
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <string>

// The GL and context calls of the texture registry, replaceable so the
// registry and its loader thread run in tests without a window.
class TextureBackend {
 public:
  virtual ~TextureBackend() = default;
  // A new texture object on the current context: nearest filtering, clamped,
  // holding the RGBA pixels when there are any.
  virtual GLuint CreateTexture(const unsigned char* pixels, int width, int height) = 0;
  virtual void DeleteTexture(GLuint id) = 0;
  // A context sharing objects with the current one, on a surface of its own;
  // the current context is current again on return. None when it cannot be made.
  virtual SDL_GLContext CreateLoaderContext() = 0;
  // Makes context current on the calling thread (none releases it); false on failure.
  virtual bool MakeCurrent(SDL_GLContext context) = 0;
  // Why the calling thread's last MakeCurrent failed.
  virtual std::string ContextError() const { return "no reason given"; }
  virtual void Finish() = 0;  // waits until this thread's GL work is done
  virtual void DeleteContext(SDL_GLContext context) = 0;
};
