/*
 * Fills the map folder list in the order WorldMap numbers it.
 */
#include "scenes/WorldMaps.h"

#include "core/Seams.h"

void InstallWorldMaps() { WorldMaps() = {"Overworld1", "OverworldShadow", "TutorialShadow"}; }
