#include "platform/SdlVirtualPad.h"

#include <algorithm>

bool SdlVirtualPad::Plugged() const { return joystick_ && SDL_WasInit(SDL_INIT_JOYSTICK); }

bool SdlVirtualPad::Plug() {
  if (Plugged()) return true;
  joystick_ = nullptr;  // SDL shut down since: its handle went with it
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // All of SDL's buttons and axes in its own order: SDL maps them as a standard pad.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Quilm virtual pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return false;
  joystick_ = SDL_JoystickOpen(index);
  if (!joystick_) {
    SDL_JoystickDetachVirtual(index);
    return false;
  }
  id_ = SDL_JoystickInstanceID(joystick_);
  return true;
}

void SdlVirtualPad::Unplug() {
  if (!Plugged()) {
    joystick_ = nullptr;
    return;
  }
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i) {
    if (SDL_JoystickGetDeviceInstanceID(i) == id_) {
      SDL_JoystickDetachVirtual(i);
      break;
    }
  }
}

void SdlVirtualPad::SetButton(SDL_GameControllerButton button, bool down) {
  if (Plugged()) SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
}

void SdlVirtualPad::SetAxis(SDL_GameControllerAxis axis, float value) {
  if (!Plugged()) return;
  const bool trigger = axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
  // A trigger's raw travel is the whole axis, from its minimum at rest.
  const float raw = trigger ? -32768.0f + std::clamp(value, 0.0f, 1.0f) * 65535.0f
                            : std::clamp(value, -1.0f, 1.0f) * 32767.0f;
  SDL_JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(raw));
}
