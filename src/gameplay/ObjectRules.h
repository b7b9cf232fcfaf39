#pragma once

// Installs the game's collision and level rules into the object model's hooks:
// the collision categories' responses (contact damage, dashes, shots that hit
// or miss, spirits that follow), the scenery's builder, and the level's
// progress (spirits linked to the tree and come home, the player's respawn point).
void InstallObjectRules();
