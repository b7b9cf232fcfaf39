/*
 * Holds the shared link, built on first use, with a default camera as fallback.
 */
#include "core/ViewLink.h"

ViewLink& View() {
  static ViewLink link;
  return link;
}

CameraView CurrentCameraView() { return View().camera ? View().camera() : CameraView{}; }
