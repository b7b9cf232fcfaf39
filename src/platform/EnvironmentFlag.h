#pragma once
#include <string_view>

// Whether an environment variable's value turns its switch on: set, not empty
// and not "0" (QUILM_DEBUG_KEYS, QUILM_NO_ERROR_DIALOG).
inline bool FlagIsOn(const char* value) { return value && *value && std::string_view(value) != "0"; }
