#pragma once
#include <vector>

#include "graphics/text/CreditsLine.h"

// The game's credits, top to bottom (104 lines).
const std::vector<CreditsLine>& BuiltInCredits();
