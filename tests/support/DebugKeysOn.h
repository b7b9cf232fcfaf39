#pragma once
#include "core/DebugKeys.h"

// The developer's keys on for as long as it lives, as --debug-keys turns them on.
class DebugKeysOn {
 public:
  DebugKeysOn() { EnableDebugKeys(true); }
  ~DebugKeysOn() { EnableDebugKeys(false); }
  DebugKeysOn(const DebugKeysOn&) = delete;
  DebugKeysOn& operator=(const DebugKeysOn&) = delete;
};
