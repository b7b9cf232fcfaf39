#include "graphics/gl/GlContext.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "graphics/gl/GlslVersion.h"

namespace {

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string("\"") + value + "\"" : "unset";
}

// Drivers SDL falls back to when it finds no display: they open windows nobody sees.
bool ShowsNothing(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

std::string GlText(GLenum name) {
  const GLubyte* text = glGetString(name);
  return text ? reinterpret_cast<const char*>(text) : "";
}

// The shaders are "#version 330 core": an older shading language cannot
// compile them, and the game would only say so shader by shader.
void RequireShadingLanguage() {
  const std::string offered = GlText(GL_SHADING_LANGUAGE_VERSION);
  const std::optional<GlslVersion> version = GlslVersion::Parse(offered);
  if (version && version->RunsTheShaders()) return;
  throw FatalError("The OpenGL driver offers GLSL \"" + offered + "\" on the renderer \"" + GlText(GL_RENDERER) +
                   "\"; the game's shaders need GLSL 3.30 or newer.");
}

}  // namespace

bool GlContextIsCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }

FatalError NoDisplayError(const std::string& what) {
  return FatalError(what + " There is no display to open the window on (DISPLAY: " + EnvironmentValue("DISPLAY") +
                    ", WAYLAND_DISPLAY: " + EnvironmentValue("WAYLAND_DISPLAY") + "): " + SDL_GetError());
}

void StartVideoOrStop() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) < 0) throw NoDisplayError("SDL_Init failed.");
  const std::string driver = SDL_GetCurrentVideoDriver();
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  // Asked for by name it is what the user wants; fallen back to, it is no display.
  if (ShowsNothing(driver) && !(asked && driver == asked)) {
    SDL_SetError("SDL found only its \"%s\" video driver, which shows nothing", driver.c_str());
    throw NoDisplayError("SDL_Init failed.");
  }
}

SDL_GLContext CreateMainContextOrStop(SDL_Window* window) {
  // A 2.0 request: under Mesa it yields a compatibility context, which the
  // immediate-mode debug lines need.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  // The texture loader's context, made later, shares its objects with this one.
  SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) throw FatalError(std::string("Initialize: failed to create the OpenGL context: ") + SDL_GetError());
  std::cout << "GL loader: libepoxy " << QUILM_EPOXY_VERSION << ", video driver: " << SDL_GetCurrentVideoDriver()
            << std::endl;
  std::cout << "OpenGL version: " << GlText(GL_VERSION) << std::endl;
  RequireShadingLanguage();
  return context;
}
