#pragma once
#include <SDL2/SDL.h>

#include <string>

#include "core/FatalError.h"

// True when this thread has a GL context current. GL objects are deleted only
// then: after the window closed (or in headless runs) there is nothing to free.
bool GlContextIsCurrent();

// Starts SDL's video. With no display to open a window on (SDL cannot start,
// or finds only a driver that shows nothing) the game stops: a FatalError.
void StartVideoOrStop();

// The stop for a game with nowhere to show itself: says what failed (what),
// DISPLAY and WAYLAND_DISPLAY as they are, and SDL's reason.
FatalError NoDisplayError(const std::string& what);

// Creates the main context on window, current on this thread, and says which
// GL it got. Stops the game (FatalError) when there is none, or when its
// shading language is too old for the game's shaders.
SDL_GLContext CreateMainContextOrStop(SDL_Window* window);
