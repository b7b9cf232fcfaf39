/*
 * Keeps the one shared set of object hooks, built on the first call.
 */
#include "core/ObjectPassHooks.h"

ObjectPassHooks& ObjectPass() {
  static ObjectPassHooks hooks;
  return hooks;
}
