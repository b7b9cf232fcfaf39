/*
 * Stores a builder for the splash scene, which runs only when called, and installs the button
 * actions.
 */
#include "scenes/SceneLinks.h"

#include <memory>

#include "core/Seams.h"
#include "scenes/ButtonActions.h"
#include "scenes/SceneSplash.h"

void InstallSceneLinks() {
  OpeningScene() = [] { return std::make_unique<SceneSplash>(); };
  InstallButtonActions();
}
