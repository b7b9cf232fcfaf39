/*
 * Connects the View and WindowMode hooks of the core layer to the camera and the graphics client.
 * Functions are stored rather than values, so each reader gets the state at the time of its call.
 */
#include "graphics/GraphicsLinks.h"

#include "core/Settings.h"
#include "core/ViewLink.h"
#include "graphics/Camera.h"
#include "graphics/GraphicsClient.h"

namespace {

CameraView ViewOfCamera() {
  const Camera* camera = Camera::GetInstance();
  return {camera->position_, camera->viewWidth_, camera->aspect_, camera->cullRect_};
}

}  // namespace

void InstallGraphicsLinks() {
  View() = {ViewOfCamera, GetScreenToNDC};
  // The client is looked up on every call, so no pointer to it is kept past DestroyInstance.
  WindowMode() = {[] { return GraphicsClient::GetInstance()->fullscreen_; },
                  [](bool on) { GraphicsClient::GetInstance()->SetFullscreen(on); },
                  [] { return GraphicsClient::GetInstance()->windowedSize_; },
                  [](glm::ivec2 size) { GraphicsClient::GetInstance()->SetWindowedSize(size); }};
}
