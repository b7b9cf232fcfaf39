/*
 * Asks SDL for this thread's current context; null means none.
 */
#include "graphics/GlContext.h"

#include <SDL2/SDL.h>

bool GlContextIsCurrent() { return SDL_GL_GetCurrentContext() != nullptr; }
