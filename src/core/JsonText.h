#pragma once
#include <string>

// The whole text of a data file, checked to parse as JSON with an object at its
// root. A file that cannot be opened, is empty, truncated or not JSON raises a
// cereal::Exception with the parser's own reason and the byte offset it stopped
// at, so a damaged file is told apart from a well-formed one with wrong values.
std::string ReadCheckedJson(const std::string& path);
