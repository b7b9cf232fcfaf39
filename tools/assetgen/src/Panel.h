#pragma once
#include "Canvas.h"

// A dark, slightly see-through panel in a wooden frame with a gold rim: the
// game's words are white, so every page they sit on is dark.
void DarkPanel(Canvas& c, float cx, float cy, float hw, float hh, float round, uint32_t seed);
