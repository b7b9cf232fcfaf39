#pragma once
#include <string>

#include "core/GameObject.h"
#include "graphics/passes/ObjectLook.h"

// The look of an object of that name and kind: the player and every character
// but the shots cast a shadow placed by the name's first letter; a name
// holding "kodamaPlatform" lies under the shadow map; a name starting with
// "F" (the flies) is drawn larger in its "Death" animations.
ObjectLook ObjectLookOf(const std::string& name, ObjectType type);

// Gives the object its look; the game's builders call it once the kind is set.
void AssignObjectLook(GameObject& object);
