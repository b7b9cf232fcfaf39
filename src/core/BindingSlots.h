#pragma once

// The slots of the player's seven bindings, in the order KeyBindings and
// Quilm.ini's [Controls] keep them.
namespace Binding {
enum Slot : int { kUp, kLeft, kDown, kRight, kDash, kShoot, kPause, kSlots };
}  // namespace Binding

constexpr int kEscapeKey = 27;    // the pages' Back, whatever the bindings
constexpr int kSpaceBarKey = 32;  // turns the tutorial's and the ending's pages; the pad's A presses it
