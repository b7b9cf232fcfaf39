/*
 * Hands out one shared rules object, created empty on first use.
 */
#include "core/CollisionRules.h"

CollisionRules& Collisions() {
  static CollisionRules rules;
  return rules;
}
