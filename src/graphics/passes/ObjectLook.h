#pragma once
#include <string>

#include <glm/vec2.hpp>

// How the object pass draws an object beyond its sprite. Whoever builds the
// object gives it (the game's builders, the collider overlays); the default
// is a plain sprite at the object's own depth.
struct ObjectLook {
  // A character's shadow: its picture under the box centre, offset and sized
  // in parts of the picture's own size.
  struct Shadow {
    std::string texture;     // "": no shadow
    glm::vec2 offset{0.0f};  // from the box centre
    float scale = 1.0f;
    float alpha = 0.75f;     // times the object's own alpha
  };

  Shadow shadow;
  bool underShadowMap = false;  // between the floor and the shadow map, wherever it stands
  std::string growsIn;          // a texture holding this part is drawn `growth` times larger; "": none
  float growth = 1.0f;
  bool overlayAsIs = false;     // an overlay keeps its own matrix instead of turning into the diamond
};
