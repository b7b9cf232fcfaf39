#pragma once

// Draw-layer codes 0..26 (far to near). Callers name a layer, never a depth.
using LayerType = int;

constexpr LayerType kObjectLayer = 4;  // keeps the caller's y-derived depth
constexpr LayerType kFadeLayer = 23;   // the fades over the whole picture
constexpr LayerType kNearestLayer = 26;

// Writes the layer's fixed depth into z. Layer 4 keeps z, halved when |z| > 0.55.
// A code outside 0..26 throws code 57 and leaves z unchanged.
void SetLayerZ(LayerType layer, float& z);
