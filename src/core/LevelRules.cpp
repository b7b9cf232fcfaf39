/*
 * Keeps the one shared LevelRules, its functions empty until installed.
 */
#include "core/LevelRules.h"

LevelRules& LevelRulesInUse() {
  static LevelRules rules;
  return rules;
}
