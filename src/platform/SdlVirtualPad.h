#pragma once
#include <SDL2/SDL.h>

// A game controller with no hardware behind it (SDL's virtual joystick): SDL
// and the game see a real pad in the standard layout, plugged in and out and
// moved by code. Tests and the pad test hook drive the game with it.
class SdlVirtualPad {
 public:
  SdlVirtualPad() = default;
  ~SdlVirtualPad() { Unplug(); }
  SdlVirtualPad(const SdlVirtualPad&) = delete;
  SdlVirtualPad& operator=(const SdlVirtualPad&) = delete;

  bool Plug();  // false (SDL's error in SDL_GetError) when it could not be attached
  void Unplug();
  bool Plugged() const;

  void SetButton(SDL_GameControllerButton button, bool down);
  // Sticks -1..1 (y down), triggers 0..1 (at rest 0).
  void SetAxis(SDL_GameControllerAxis axis, float value);

 private:
  SDL_Joystick* joystick_ = nullptr;
  SDL_JoystickID id_ = -1;
};
