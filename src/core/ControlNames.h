#pragma once
#include <string>

#include "core/InputSystem.h"

// Prompts that name the player's controls: a message's "{Shoot}" reads
// "the left mouse button" with the default keys, "E" once Shoot is bound to E,
// and "RT" while a pad is driving. The names: {Up}, {Left}, {Down}, {Right},
// {Dash}, {Shoot}, {Pause}, {Move} (the four walking keys together) and {Next}
// (the page-turn key). Anything else between braces is left as it stands.

// A key as a sentence names it: "the right mouse button", "Escape", "spacebar",
// otherwise its cap's name ("E", "Tab"), or "key 17" for a key without one.
std::string KeyProseName(int code);

// The text with its placeholders filled from the bindings, or from the pad's
// fixed layout when `pad` is set. A binding list shorter than seven fills the
// missing actions as unbound keys.
std::string FillControlNames(const std::string& text, const KeyBindings& bindings, bool pad);

// Whether the text holds a placeholder worth filling (a brace at all).
bool HasControlNames(const std::string& text);
