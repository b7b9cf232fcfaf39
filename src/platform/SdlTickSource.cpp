/*
 * Supplies SDL's millisecond clock and holds frames to the display's refresh rate. AwaitFrameEnd
 * looks the interval up on each call, so moving the window to another display changes the pace
 * from the next frame.
 */
#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#include "platform/TickSource.h"

namespace {

constexpr double kUnknownRefreshHz = 60.0;

double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The refresh interval of the display the GL window is on, from SDL's display mode.
double RefreshInterval() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  const int display = window ? SDL_GetWindowDisplayIndex(window) : -1;
  SDL_DisplayMode mode{};
  // SDL reports a refresh_rate of 0 when it is unknown; the fallback then gives 1 / 60, about
  // 0.0167 seconds.
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    return 1.0 / mode.refresh_rate;
  }
  return 1.0 / kUnknownRefreshHz;
}

}  // namespace

SdlTickSource::SdlTickSource()
    : pacer_(SteadySeconds, [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }) {}

double SdlTickSource::Ticks() { return static_cast<double>(SDL_GetTicks()); }

void SdlTickSource::AwaitFrameEnd() { pacer_.Wait(RefreshInterval()); }
