#pragma once
#include "Catalog.h"

// Each adds one family of the game's pictures to the catalog.
void AddScreens(Catalog& cat);     // splash logos, fades, loading, menu, win, pause, credits
void AddInterface(Catalog& cat);   // cursor, minimap, arrows, buttons, HUD widgets
void AddCharacters(Catalog& cat);  // the guardian, the five spirits, the elder
void AddEnemies(Catalog& cat);     // the two enemy kinds
void AddScenery(Catalog& cat);     // the spirit tree, trees, rocks, bushes, barriers
void AddEffects(Catalog& cat);     // projectiles, effects, particles, collider overlays
void AddMaps(Catalog& cat);        // the floor and its two shadow maps, in chunks
void AddHudExtras(Catalog& cat);   // the beds under the cooldown bars

// The eight facings in the order the game names them, and their angles (radians, +x = east, +y = north).
extern const char* const kFacings[8];
float FacingAngle(int facing);

// Single poses of the cast, for the screens' pictures.
Canvas GuardianStanding(float facing, float scale);         // 128 x 128 times scale
Canvas SpiritStanding(int kind, float facing, float scale);  // 96 x 96 times scale, kind 0..4
Canvas ElderFigure();                        // 220 x 260
