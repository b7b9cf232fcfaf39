#pragma once
#include <memory>
#include <string>

#include "core/EObject.h"
#include "core/IObject.h"

// Scenery with a box (an IObject) as the game builds it: its collision
// categories, its look, and the emitter its name calls for ("Embers" on a name
// holding "emberTree"). Code 49 as IObject's.
std::unique_ptr<IObject> BuildScenery(const std::string& name);

// Scenery without colliders (an EObject) as the game builds it: its look.
// Code 49 as EObject's.
std::unique_ptr<EObject> BuildPlainScenery(const std::string& name);

// Lets levels build their scenery with BuildScenery and BuildPlainScenery.
void InstallSceneryFactory();
