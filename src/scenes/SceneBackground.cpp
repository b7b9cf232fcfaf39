#include "scenes/SceneBackground.h"

#include <glm/mat4x4.hpp>

#include "graphics/passes/DrawQueue.h"
#include "graphics/passes/RenderPasses.h"
#include "scenes/SceneDraw.h"

namespace {

constexpr float kBehindEverything = 0.9999f;  // the farthest layer lies at 0.9

}  // namespace

SceneBackground::SceneBackground() : IScene("Background", 0.0f, 0.0f) {
  Load();
  Initialize();
}

void SceneBackground::Load() { LogScenePhase(name_, "Load"); }

void SceneBackground::Initialize() { LogScenePhase(name_, "Initialize"); }

void SceneBackground::Draw() {
  // Mostly the floor hides the picture whole: filling the screen for nothing
  // was the frame's dearest call.
  if (FloorCoversView()) return;
  glm::mat4 model(1.0f);
  model[3][2] = kBehindEverything;
  PushDrawCall(kDrawFullScreen, "Background", model, glm::vec2(1.0f), glm::vec2(0.0f), glm::vec4(1.0f), nullptr);
}

void SceneBackground::Shutdown() { LogScenePhase(name_, "Shutdown"); }

void SceneBackground::Unload() { LogScenePhase(name_, "Unload"); }
