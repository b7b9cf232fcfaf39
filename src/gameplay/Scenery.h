#pragma once
#include <memory>
#include <string>

#include "core/IObject.h"

// Scenery with a box (an IObject) as the game builds it: its collision
// categories, and the emitter its name calls for ("Embers" on a name holding
// "emberTree"). Code 49 as IObject's.
std::unique_ptr<IObject> BuildScenery(const std::string& name);

// Lets levels build their box scenery with BuildScenery.
void InstallSceneryFactory();
