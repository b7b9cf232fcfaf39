#pragma once
#include <cstdint>

// The three accessibility records, in the layout of the desktop system's
// calls. Bit 0 of flags: feature on; 0x4: hot key active; 0x8: confirm hot key.
struct StickyKeysRecord { uint32_t cbSize = 8; uint32_t dwFlags = 0; };
struct ToggleKeysRecord { uint32_t cbSize = 8; uint32_t dwFlags = 0; };
struct FilterKeysRecord {
  uint32_t cbSize = 24; uint32_t dwFlags = 0; uint32_t iWaitMSec = 0;
  uint32_t iDelayMSec = 0; uint32_t iRepeatMSec = 0; uint32_t iBounceMSec = 0;
};

// Linux has no such system settings: the records live in memory, reads return
// the last record written. Tests preset and inspect them.
class SystemParameters {
 public:
  static StickyKeysRecord GetStickyKeys();
  static ToggleKeysRecord GetToggleKeys();
  static FilterKeysRecord GetFilterKeys();
  static void SetStickyKeys(const StickyKeysRecord& record);
  static void SetToggleKeys(const ToggleKeysRecord& record);
  static void SetFilterKeys(const FilterKeysRecord& record);
  static int WriteCount();  // how many Set calls were made, for tests
  static void FreeConsole();  // nothing to release on Linux
 private:
  static StickyKeysRecord sticky_;
  static ToggleKeysRecord toggle_;
  static FilterKeysRecord filter_;
  static int writes_;
};
