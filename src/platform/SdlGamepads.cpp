/*
 * Keeps a list of open SDL controllers and reduces the one that drives the game to a PadState.
 * Start must succeed before Handle reacts to anything; from then on device events add and remove
 * pads, while button presses and large axis moves choose the driving pad. Presses are latched
 * between samples, and Sample merges them with the live button state and clears them.
 */
#include "platform/SdlGamepads.h"

#include <algorithm>
#include <cstdlib>

namespace {

// An axis has to move this far (of 32767) before its pad counts as used, so a
// resting stick on a second pad never takes over.
constexpr int kUseThreshold = 12000;

// The raw range is lopsided: -32768 / 32767 falls just below -1, so the clamp brings it back to
// exactly -1.
float Axis(SDL_GameController* c, SDL_GameControllerAxis axis) {
  return std::clamp(SDL_GameControllerGetAxis(c, axis) / 32767.0f, -1.0f, 1.0f);
}

}  // namespace

SdlGamepads::~SdlGamepads() { CloseAll(); }

void SdlGamepads::CloseAll() {
  // Once the subsystem is down, SDL has already freed the controllers, so the pointers are only
  // dropped, not closed again.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) {
    for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  }
  pads_.clear();
  driving_ = -1;
}

void SdlGamepads::Start() {
  // Does nothing while the subsystem runs. If SDL was shut down in between, the old pointers are
  // stale and the list is rebuilt from nothing.
  if (started_ && SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  pads_.clear();  // SDL shut down and closed them itself
  driving_ = -1;
  started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!started_) return;
  // Pads present at start-up arrive as added events too; opening twice is harmless.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

void SdlGamepads::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  // A pad can be reported by both the start-up loop and its added event; the instance id keeps it
  // to one entry, so one Close is enough.
  if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (!controller) return;
  pads_.push_back({controller, id});
  if (driving_ < 0) driving_ = id;
}

void SdlGamepads::Close(SDL_JoystickID id) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
  if (it == pads_.end()) return;
  SDL_GameControllerClose(it->controller);
  pads_.erase(it);
  // Losing a pad that wasn't driving neither counts as an unplug nor disturbs the latched presses.
  // With pads 3 and 5 open and 3 driving, removing 3 raises the count and hands over to 5.
  if (id != driving_) return;
  ++unplugs_;
  driving_ = pads_.empty() ? -1 : pads_.back().id;
  pressed_.reset();
}

void SdlGamepads::Drive(SDL_JoystickID id) {
  if (id == driving_ || std::none_of(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; })) return;
  driving_ = id;
  pressed_.reset();  // the other pad's presses are not this one's
}

void SdlGamepads::Handle(const SDL_Event& event) {
  if (!started_) return;
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      // For an added event `which` is a device index, but for a removed one it is an instance id,
      // hence the different parameter types of Open and Close.
      Open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      // Drive comes first because a change of pad clears the latch; the press that causes the
      // change is then recorded for the new pad. Buttons beyond PadButton::Count don't fit the
      // latch and are skipped.
      Drive(event.cbutton.which);
      if (event.cbutton.which == driving_ && event.cbutton.button < pressed_.size()) pressed_.set(event.cbutton.button);
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (std::abs(event.caxis.value) > kUseThreshold) Drive(event.caxis.which);
      break;
    default:
      break;
  }
}

const SdlGamepads::Pad* SdlGamepads::Driving() const {
  for (const Pad& pad : pads_) {
    if (pad.id == driving_) return &pad;
  }
  return nullptr;
}

void SdlGamepads::Sample(PadState& state) {
  state = PadState{};
  state.unplugs = unplugs_;
  // The latch is copied and cleared before the early return, so presses never carry over to a
  // later sample, even when no pad is connected.
  const std::bitset<static_cast<size_t>(PadButton::Count)> pressed = pressed_;
  pressed_.reset();
  const Pad* pad = Driving();
  if (!pad || !SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  SDL_GameController* c = pad->controller;
  state.connected = true;
  state.leftX = Axis(c, SDL_CONTROLLER_AXIS_LEFTX);
  state.leftY = Axis(c, SDL_CONTROLLER_AXIS_LEFTY);
  state.rightX = Axis(c, SDL_CONTROLLER_AXIS_RIGHTX);
  state.rightY = Axis(c, SDL_CONTROLLER_AXIS_RIGHTY);
  state.leftTrigger = std::max(0.0f, Axis(c, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
  state.rightTrigger = std::max(0.0f, Axis(c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
  // PadButton follows SDL's button order.
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b) {
    state.buttons[static_cast<size_t>(b)] =
        SDL_GameControllerGetButton(c, static_cast<SDL_GameControllerButton>(b)) != 0 || pressed[static_cast<size_t>(b)];
  }
}
