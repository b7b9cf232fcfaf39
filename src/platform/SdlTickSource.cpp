#include <SDL2/SDL.h>

#include "platform/TickSource.h"

double SdlTickSource::Ticks() { return static_cast<double>(SDL_GetTicks()); }
