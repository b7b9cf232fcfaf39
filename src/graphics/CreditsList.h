#pragma once
#include <vector>

// One line of the built-in credits: its text, its glyph scale and how many
// block gaps stand before it (the first line's count is not used).
struct CreditsLine {
  const char* text;
  float scaling;
  int gaps;
};

// The game's credits, top to bottom (104 lines).
const std::vector<CreditsLine>& BuiltInCredits();
