#include "core/LevelLoader.h"

void LoadLevels(const std::string& folder) { (void)folder; }
