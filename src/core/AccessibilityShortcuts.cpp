/*
 * Switches the keyboard accessibility hot keys off and back on. Both directions start from the
 * records saved at the beginning, not from the current system state. SaveAccessibilitySettings
 * must therefore run before the first call of SetAccessibilityShortcuts.
 */
#include "core/AccessibilityShortcuts.h"

#include "platform/SystemParameters.h"

namespace {

constexpr uint32_t kFeatureOn = 0x1;
constexpr uint32_t kHotKeyBits = 0x4 | 0x8;

StickyKeysRecord savedSticky;
ToggleKeysRecord savedToggle;
FilterKeysRecord savedFilter;

template <class Record, class Setter>
void DisableHotKeyIfOff(const Record& saved, Setter set) {
  // A feature the user has switched on keeps its hot key.
  if (saved.dwFlags & kFeatureOn) return;
  Record copy = saved;
  // Clears bits 0x4 and 0x8 and keeps the rest: 0x1E becomes 0x12.
  copy.dwFlags &= ~kHotKeyBits;
  set(copy);
}

}  // namespace

void SaveAccessibilitySettings() {
  savedSticky = SystemParameters::GetStickyKeys();
  savedToggle = SystemParameters::GetToggleKeys();
  savedFilter = SystemParameters::GetFilterKeys();
}

void SetAccessibilityShortcuts(bool allow) {
  if (allow) {
    SystemParameters::SetStickyKeys(savedSticky);
    SystemParameters::SetToggleKeys(savedToggle);
    SystemParameters::SetFilterKeys(savedFilter);
    return;
  }
  DisableHotKeyIfOff(savedSticky, SystemParameters::SetStickyKeys);
  DisableHotKeyIfOff(savedToggle, SystemParameters::SetToggleKeys);
  DisableHotKeyIfOff(savedFilter, SystemParameters::SetFilterKeys);
}
