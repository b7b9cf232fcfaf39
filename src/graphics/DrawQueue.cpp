/*
 * Defines FlushDrawCalls with an empty body, so it returns at once.
 */
#include "graphics/DrawQueue.h"

void FlushDrawCalls() {}
