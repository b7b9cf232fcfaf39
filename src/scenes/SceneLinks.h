#pragma once

// Installs what the layers below ask of the scenes: the first scene a new
// scene manager builds (the splash) and the button actions.
void InstallSceneLinks();
