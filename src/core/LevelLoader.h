#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/LevelObject.h"
#include "core/Seams.h"

class GameObject;

// The level table: level number to that level's objects, in file order.
std::map<std::int32_t, std::vector<LevelObject>>& LevelTable();

// How records of an object type are built (ObjectFactories, core/Seams):
// scenery without colliders (2) is built in, gameplay fills the others.
// Records of a type without a factory are skipped.
void SetObjectFactory(std::int32_t type, ObjectFactory factory);

// A new object of that type and name from the type's factory; none when the
// type has no factory.
GameObject* BuildObject(std::int32_t type, const std::string& name);

// Reads "objects.json" of every level folder under folder, numbered from 1 in
// sorted order. A missing folder, or a folder without a readable file, raises
// the file system's or the serialiser's error.
void LoadLevels(const std::string& folder);

// Replaces every live object with the objects of level n (none for a number
// the table lacks). An object placed out of the game's bounds, or whose data
// cannot be read (the game's error, the serialiser's or the file system's), is skipped, and said on stderr with the
// level file and the object's name; the rest are built. Any other error goes on up.
void LoadLevel(std::int32_t n);
