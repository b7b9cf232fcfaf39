#pragma once
#include <cstdint>

class GameObject;

// The difficulty, raised one step per cleared encounter and set back when the
// main menu starts a new game.
extern std::int32_t PlayerMaxHP;        // the player's maximum hitpoints
extern std::int32_t BasmuMaxHP;         // maximum hitpoints of every "Basmu"
extern std::int32_t BasmuAttackDamage;  // contact damage of every "Basmu"
extern std::int32_t FlyMaxHP;           // maximum hitpoints of every "Fly"
extern std::int32_t FlyAttackDamage;    // contact damage of every "Fly"
extern std::int32_t EncountersCleared;  // since the main menu was last left

// Writes the start values back into all six.
void ResetDifficulty();
// One cleared encounter's worth of difficulty (the player's maximum included).
void StepDifficulty();
// Gives a "Basmu" or "Fly" the current hitpoints (a heal to the new maximum),
// contact damage and embers. Other objects and none are left alone.
void ApplyEnemyDifficulty(GameObject* object);
// Gives the player the current maximum; its current hitpoints stay.
void ApplyPlayerDifficulty();
