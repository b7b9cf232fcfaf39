#pragma once
#include <SDL2/SDL.h>

#include <bitset>
#include <vector>

#include "platform/PadState.h"

// The game controllers SDL knows (its own mapping database), opened as they
// are plugged in and closed as they go. The pad used last drives the game.
class SdlGamepads {
 public:
  SdlGamepads() = default;
  ~SdlGamepads();
  SdlGamepads(const SdlGamepads&) = delete;
  SdlGamepads& operator=(const SdlGamepads&) = delete;

  // Starts SDL's controller support once SDL runs and opens the pads already there.
  void Start();
  // Device and input events: opens, closes, and picks the driving pad.
  void Handle(const SDL_Event& event);
  // The driving pad now; `connected` is false without one. A button pressed
  // since the sample before reads down even when it is already up again.
  void Sample(PadState& state);

 private:
  struct Pad {
    SDL_GameController* controller;
    SDL_JoystickID id;
  };
  void Open(int deviceIndex);
  void Close(SDL_JoystickID id);
  void Drive(SDL_JoystickID id);
  const Pad* Driving() const;
  void CloseAll();

  std::vector<Pad> pads_;
  SDL_JoystickID driving_ = -1;
  std::bitset<static_cast<size_t>(PadButton::Count)> pressed_;  // the driving pad's, since the last sample
  unsigned unplugs_ = 0;
  bool started_ = false;
};
