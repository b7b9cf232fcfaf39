#pragma once
#include <vector>

#include "graphics/particles/EmitterArchetype.h"

// Every particle archetype the game asks for.
std::vector<EmitterArchetype> GameArchetypes();
