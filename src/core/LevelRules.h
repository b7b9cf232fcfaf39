#pragma once
#include <cstdint>
#include <functional>

#include <glm/vec4.hpp>

class GameObject;
struct EnemyIndicator;

// What the object manager asks of the level's rules, which live with the
// behaviours above it: the gameplay layer installs them at start-up. With none
// installed no spirit counts as rescued or linked, the player keeps its
// respawn point and no enemy shows an indicator.
struct LevelRules {
  // Whether a linked spirit has come home.
  std::function<bool(const GameObject& spirit)> isRescued;
  // Links a spirit to the tree (0: none); false when the object is no spirit.
  std::function<bool(GameObject& spirit, std::int32_t treeId)> linkToTree;
  // Gives the player its respawn point, making its behaviour when it has none.
  std::function<void(GameObject& player, const glm::vec4& point)> setRespawnPoint;
  // Fills the enemy's indicator while it winds up or attacks; false otherwise.
  std::function<bool(const GameObject& enemy, EnemyIndicator& entry)> enemyIndicator;
};

// The process-wide rules.
LevelRules& LevelRulesInUse();
