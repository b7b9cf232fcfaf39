#pragma once
#include <memory>
#include <string>

#include "ui/BaseUI.h"

// Code of an element file whose values the element cannot use (a key slot
// past the bindings, a slider track of no length).
constexpr int kUIElementDataError = 74;

// Reads one element file (a polymorphic BaseUI pointer) and returns its clone;
// null for a file that cannot be opened or holds a null pointer. A malformed
// file raises the serialiser's error naming it: bad UI data stops the game.
// A value the element refuses raises kUIElementDataError naming the file.
std::unique_ptr<BaseUI> CreateUIElement(const std::string& path);
