#pragma once

// One line of a credits list to lay out: its text, its glyph scale and how
// many block gaps stand before it (the first line's count is not used).
struct CreditsLine {
  const char* text;
  float scaling;
  int gaps;
};
