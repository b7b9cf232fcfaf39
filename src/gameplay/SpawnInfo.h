#pragma once
#include <cstdint>
#include <string>

#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

class GameObject;

// One object an encounter builds: a barrier or a wave's enemy.
struct SpawnInfo {
  // A new object for objectType 1 (scenery) or 3 (character), placed at
  // spawnPos; a character with an EnemyBehavior is asked to fade in. Any other
  // type builds nothing. The caller owns the object until it is added.
  GameObject* CreateObject() const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(objectName), CEREAL_NVP(objectType), CEREAL_NVP(spawnPos));
    CheckBoundsOnLoad(ar, {{"spawnPos.x", spawnPos.x, DataBounds::kPosition},
                           {"spawnPos.y", spawnPos.y, DataBounds::kPosition},
                           {"spawnPos.z", spawnPos.z, DataBounds::kPosition}},
                      "spawn of \"" + objectName + "\"");
  }

  std::string objectName;      // selects the module files
  std::int32_t objectType = 0;  // 1 IObject, 3 NPCObject; others build nothing
  glm::vec4 spawnPos{0.0f};    // the new object's position
};
