#include "graphics/GraphicsLinks.h"

#include "core/Seams.h"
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
}
