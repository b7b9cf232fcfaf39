#pragma once

// The graphics teardown after the client: textures (joining a running loader),
// meshes, text, shaders and the camera, in that order.
void DestroyGraphicsRegistries();

// Stops and joins a texture loader that still runs (before the window goes).
void StopTextureLoader();
