/*
 * Fills the hooks through which lower layers reach scenes: a factory, a plain function and the
 * button actions.
 */
#include "scenes/SceneLinks.h"

#include <memory>

#include "core/SceneManager.h"
#include "graphics/GraphicsClient.h"
#include "scenes/ButtonActions.h"
#include "scenes/ScenePause.h"
#include "scenes/SceneSplash.h"

void InstallSceneLinks() {
  SceneManager::openingScene_ = [] { return std::make_unique<SceneSplash>(); };
  GraphicsClient::openPauseOverlay_ = OpenPauseOverlay;
  InstallButtonActions();
}
