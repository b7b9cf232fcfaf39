#pragma once
#include <SDL2/SDL.h>

#include <memory>

#include "platform/InputSource.h"
#include "platform/PadScript.h"
#include "platform/SdlGamepads.h"
#include "platform/VirtualKeyboard.h"

// The real keyboard, mouse and game controllers: SDL's key, button and device
// events, seen through an event watch whenever SDL pumps events, kept as the
// desktop key table and the set of open pads.
class SdlInputSource : public InputSource {
 public:
  // With QUILM_TEST_PAD naming a file, a virtual pad follows that file's lines (end-to-end tests).
  SdlInputSource();
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  bool GetKeyboardState(uint8_t state[256]) override;
  void GetMousePosition(int& x, int& y) override;
  void GetPadState(PadState& state) override;

  // The virtual-key code of a scancode; 0 for a key the game has no code for.
  static int VirtualKeyOf(SDL_Scancode scancode);

 private:
  static int Watch(void* self, SDL_Event* event);
  void Handle(const SDL_Event& event);
  VirtualKeyboard keyboard_;
  SdlGamepads pads_;
  std::unique_ptr<PadScript> script_;
  bool watching_ = false;
};
