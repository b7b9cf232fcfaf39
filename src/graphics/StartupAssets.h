#pragma once

// Meshes, shaders, the splash and loading textures and animations, and the
// start of the texture loader thread.
void LoadStartupAssets();
