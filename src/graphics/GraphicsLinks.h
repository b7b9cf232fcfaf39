#pragma once

// Installs what the layers below ask of the graphics layer: the camera's view
// and the window's pixel mapping (culling, the minimap, the pointer) and the
// window mode and windowed size the settings file keeps.
void InstallGraphicsLinks();
