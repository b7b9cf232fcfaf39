/*
 * Turns braced control names in a prompt into words for the keyboard or the pad. FillControlNames
 * scans the text once from left to right, looks each name up in the table and takes either the
 * fixed pad wording or the bound key's name. Replaced text is not scanned again.
 */
#include "core/ControlNames.h"

#include <string_view>

#include "core/BindingSlots.h"

namespace {

using namespace Binding;

struct Placeholder {
  const char* name;
  int slot;             // a binding slot, or one of the two below
  const char* padName;  // the pad's fixed control for it
};
// Negative, so they cannot clash with the binding slots, which count up from 0.
constexpr int kMove = -1;
constexpr int kNext = -2;

constexpr Placeholder kPlaceholders[] = {
    {"Up", kUp, "up on the left stick"},
    {"Left", kLeft, "left on the left stick"},
    {"Down", kDown, "down on the left stick"},
    {"Right", kRight, "right on the left stick"},
    {"Dash", kDash, "LT"},
    {"Shoot", kShoot, "RT"},
    {"Pause", kPause, "Start"},
    {"Move", kMove, "the left stick"},
    {"Next", kNext, "A"},
};

std::string BoundName(const KeyBindings& bindings, int slot) {
  // A slot past the end of a short list becomes code 0.
  return KeyProseName(slot < static_cast<int>(bindings.size()) ? bindings[slot] : 0);
}

std::string KeyboardName(const Placeholder& p, const KeyBindings& bindings) {
  if (p.slot == kNext) return KeyProseName(kSpaceBarKey);
  if (p.slot != kMove) return BoundName(bindings, p.slot);
  return BoundName(bindings, kUp) + ", " + BoundName(bindings, kLeft) + ", " + BoundName(bindings, kDown) + " and " +
         BoundName(bindings, kRight);
}

const Placeholder* Find(std::string_view name) {
  for (const Placeholder& p : kPlaceholders) {
    if (name == p.name) return &p;
  }
  return nullptr;
}

}  // namespace

std::string KeyProseName(int code) {
  switch (code) {
    case 1: return "the left mouse button";
    case 2: return "the right mouse button";
    case 4: return "the middle mouse button";
    case 27: return "Escape";
    case kSpaceBarKey: return "spacebar";
    default: break;
  }
  // A negative code skips the lookup, since the cast would make it a huge unsigned number; it
  // reads as "key -5".
  const std::string name = code >= 0 ? InputSystem::GetKeyName(static_cast<unsigned>(code)) : "";
  return name.empty() ? "key " + std::to_string(code) : name;
}

bool HasControlNames(const std::string& text) { return text.find('{') != std::string::npos; }

std::string FillControlNames(const std::string& text, const KeyBindings& bindings, bool pad) {
  std::string filled;
  filled.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const size_t first = text.find('{', at);
    const size_t close = first == std::string::npos ? first : text.find('}', first);
    // Covers both no opening brace and one never closed; the rest is then appended after the loop.
    if (close == std::string::npos) break;
    const size_t open = text.rfind('{', close);  // "{{Up}" keeps its first brace
    filled.append(text, at, open - at);
    // For "{{Up}" close is 4 and open is 1, so the name is the 2 characters from index 2.
    const Placeholder* p = Find(std::string_view(text).substr(open + 1, close - open - 1));
    if (p) {
      filled += pad ? p->padName : KeyboardName(*p, bindings);
    } else {
      // An unknown name is copied with both its braces.
      filled.append(text, open, close + 1 - open);
    }
    at = close + 1;
  }
  filled.append(text, at, std::string::npos);
  return filled;
}
