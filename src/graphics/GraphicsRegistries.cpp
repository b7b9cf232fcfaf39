#include "graphics/GraphicsRegistries.h"

void DestroyGraphicsRegistries() {}
void StopTextureLoader() {}
