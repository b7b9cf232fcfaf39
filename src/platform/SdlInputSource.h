#pragma once
#include <SDL2/SDL.h>

#include "platform/InputSource.h"
#include "platform/VirtualKeyboard.h"

// The real keyboard and mouse: SDL's key and button events, seen through an
// event watch whenever SDL pumps events, kept as the desktop key table.
class SdlInputSource : public InputSource {
 public:
  SdlInputSource() = default;
  ~SdlInputSource() override;
  SdlInputSource(const SdlInputSource&) = delete;
  SdlInputSource& operator=(const SdlInputSource&) = delete;

  bool GetKeyboardState(uint8_t state[256]) override;
  void GetMousePosition(int& x, int& y) override;

  // The virtual-key code of a scancode; 0 for a key the game has no code for.
  static int VirtualKeyOf(SDL_Scancode scancode);

 private:
  static int Watch(void* self, SDL_Event* event);
  void Handle(const SDL_Event& event);
  VirtualKeyboard keyboard_;
  bool watching_ = false;
};
