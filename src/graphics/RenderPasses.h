#pragma once

// The fixed render passes of every frame, in the order the client runs them.
void DrawMap();
void DrawGameObjects();
void DrawEmitters();
void DrawMinimap();
void DrawAimArrows();
void DrawCursor();
void DrawDebugVelocities();  // drawn directly, after the flush
