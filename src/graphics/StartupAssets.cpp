#include "graphics/StartupAssets.h"

void LoadStartupAssets() {}
