#pragma once
#include <vector>

#include "graphics/EmitterArchetype.h"

// Every particle archetype the game asks for.
std::vector<EmitterArchetype> GameArchetypes();
