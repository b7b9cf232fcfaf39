#include "graphics/passes/DrawLayers.h"

#include <array>
#include <cmath>
#include <string>

#include "core/EngineException.h"

namespace {

// Entry 4 is unused: that layer keeps the caller's depth. Layer 5 lies in
// front of 6 so the menu picture and its particles cover the effects.
constexpr std::array<float, kLayerCount> kDepths = {
    0.9f,   0.7f,   0.695f, 0.69f,  0.0f,   -0.6f,  -0.575f, -0.7f,  -0.715f,
    -0.73f, -0.745f, -0.76f, -0.775f, -0.79f, -0.8f, -0.825f, -0.835f, -0.85f,
    -0.875f, -0.9f,  -0.91f, -0.92f, -0.93f, -0.95f, -0.975f, -0.99f, -0.999f};

}  // namespace

void SetLayerZ(LayerType layer, float& z) {
  if (layer < 0 || layer >= kLayerCount) {
    throw EngineException(57, "SetLayerZ", "257",
                          ": Invalid layer. Check that type is valid, and that function has a case "
                          "for it. Passed in layer type was ",
                          std::to_string(static_cast<int>(layer)));
  }
  if (layer == kObjectLayer) {
    if (std::fabs(z) > 0.55f) z *= 0.5f;
    return;
  }
  z = kDepths[static_cast<size_t>(layer)];
}
