/*
 * Turns SDL events into the key table and pad state that the game reads once it asks. The event
 * watch passes key and mouse button events to the keyboard table as virtual-key codes, and
 * everything else to the gamepads. The watch is installed by GetKeyboardState, which also starts
 * the gamepads, so no pad is reported until that has run with SDL's events up.
 */
#include "platform/SdlInputSource.h"

#include <algorithm>
#include <cstdlib>

namespace {

// A run of consecutive scancodes that maps onto equally consecutive virtual-key codes. SDL places
// 0 after 9 while the key codes place it before 1, so 0 needs an entry of its own.
struct ScancodeRange {
  SDL_Scancode first;
  SDL_Scancode last;
  int code;  // virtual-key code of `first`; the rest follow in order
};

// Physical key positions, so bindings stay put across keyboard layouts.
constexpr ScancodeRange kRanges[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 65},          {SDL_SCANCODE_1, SDL_SCANCODE_9, 49},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, 48},          {SDL_SCANCODE_F1, SDL_SCANCODE_F12, 112},
    {SDL_SCANCODE_RETURN, SDL_SCANCODE_RETURN, 13}, {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_BACKSPACE, 8}, {SDL_SCANCODE_TAB, SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_SPACE, SDL_SCANCODE_SPACE, 32},  {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, SDL_SCANCODE_UP, 38},        {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, SDL_SCANCODE_DOWN, 40},    {SDL_SCANCODE_SEMICOLON, SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, SDL_SCANCODE_EQUALS, 187}, {SDL_SCANCODE_COMMA, SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, SDL_SCANCODE_MINUS, 189}, {SDL_SCANCODE_PERIOD, SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, SDL_SCANCODE_SLASH, 191}, {SDL_SCANCODE_GRAVE, SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, SDL_SCANCODE_APOSTROPHE, 222},
    {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LSHIFT, 160}, {SDL_SCANCODE_RSHIFT, SDL_SCANCODE_RSHIFT, 161},
    {SDL_SCANCODE_LCTRL, SDL_SCANCODE_LCTRL, 162}, {SDL_SCANCODE_RCTRL, SDL_SCANCODE_RCTRL, 163},
    {SDL_SCANCODE_LALT, SDL_SCANCODE_LALT, 164},   {SDL_SCANCODE_RALT, SDL_SCANCODE_RALT, 165},
};

// Mouse buttons share the key table with the keyboard. Other buttons give 0, which the table
// ignores.
int VirtualKeyOfButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    default: return 0;
  }
}

}  // namespace

SdlInputSource::SdlInputSource() {
  // An unset variable and an empty one both leave the script off.
  const char* script = std::getenv("QUILM_TEST_PAD");
  if (script && *script) script_ = std::make_unique<PadScript>(script);
}

SdlInputSource::~SdlInputSource() {
  // The watch holds a raw pointer to this object, so it has to be removed before the object goes.
  // After SDL's events shut down there is no watch left to remove.
  if (watching_ && SDL_WasInit(SDL_INIT_EVENTS)) SDL_DelEventWatch(&SdlInputSource::Watch, this);
}

int SdlInputSource::VirtualKeyOf(SDL_Scancode scancode) {
  for (const ScancodeRange& range : kRanges) {
    // The offset within the range carries over: SDL_SCANCODE_C lies 2 past A, giving 65 + 2 = 67.
    if (scancode >= range.first && scancode <= range.last) return range.code + (scancode - range.first);
  }
  return 0;
}

bool SdlInputSource::GetKeyboardState(uint8_t state[256]) {
  // SDL forgets its watchers when its events shut down, so the watch is added
  // once events run, and again after SDL was shut down and started anew.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) watching_ = false;
  if (!watching_ && SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_AddEventWatch(&SdlInputSource::Watch, this);
    watching_ = true;
    // Handle on the pads ignores events until this call; pads plugged in earlier are found by its
    // own scan.
    pads_.Start();
  }
  // Sampling changes the table, since it lets go of finished taps, so a second call in the same
  // frame may already show them up. Events aren't pumped here; the table holds what SDL has
  // delivered so far.
  const std::array<uint8_t, 256> sample = keyboard_.Sample();
  std::copy(sample.begin(), sample.end(), state);
  return true;
}

void SdlInputSource::GetMousePosition(int& x, int& y) {
  // Pumping refreshes the mouse position and also runs the watch, so key and pad events can arrive
  // during this call.
  SDL_PumpEvents();
  SDL_GetMouseState(&x, &y);
}

void SdlInputSource::GetPadState(PadState& state) {
  if (script_) script_->Poll();
  pads_.Sample(state);
}

int SdlInputSource::Watch(void* self, SDL_Event* event) {
  static_cast<SdlInputSource*>(self)->Handle(*event);
  // SDL ignores a watch's return value; the event stays queued for other readers.
  return 0;
}

void SdlInputSource::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_KEYDOWN:
      // Auto-repeats are dropped here so that only a real press reaches the table.
      if (!event.key.repeat) keyboard_.KeyDown(VirtualKeyOf(event.key.keysym.scancode));
      break;
    case SDL_KEYUP:
      keyboard_.KeyUp(VirtualKeyOf(event.key.keysym.scancode));
      break;
    case SDL_MOUSEBUTTONDOWN:
      keyboard_.KeyDown(VirtualKeyOfButton(event.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      keyboard_.KeyUp(VirtualKeyOfButton(event.button.button));
      break;
    default:
      pads_.Handle(event);
      break;
  }
}
