#pragma once

// The HUD's frame passes; they only queue draw calls.
void DrawMinimap();    // picture, border, markers and compass (tutorial and level)
void DrawAimArrows();  // the player's arrow to the mouse and the enemies' arrows
void DrawCursor();     // the game's own mouse cursor, every scene

// Fills graphics' HUD pass list with the three passes above, in that order.
void InstallHudPasses();
