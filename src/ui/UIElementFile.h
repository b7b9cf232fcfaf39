#pragma once
#include <memory>
#include <string>

#include "ui/BaseUI.h"

// Reads one element file (a polymorphic BaseUI pointer) and returns its clone;
// null for a file that cannot be opened or holds a null pointer. A malformed
// file raises the serialiser's error naming it: bad UI data stops the game.
std::unique_ptr<BaseUI> CreateUIElement(const std::string& path);
