#include "graphics/RenderPasses.h"

void DrawMap() {}
void DrawGameObjects() {}
void DrawEmitters() {}
void DrawMinimap() {}
void DrawAimArrows() {}
void DrawCursor() {}
void DrawDebugVelocities() {}
