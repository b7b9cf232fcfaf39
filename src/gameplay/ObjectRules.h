#pragma once

// Installs the game's collision and level rules (contact damage, dashes, shots
// that hit or miss, spirits that follow, come home and link to the tree, the
// player's respawn point, enemy indicators) into the object model's hooks.
void InstallObjectRules();
