#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

// One animation definition; its name is also its sprite sheet's texture name.
struct AnimationData {
  std::string animationName_;
  uint32_t maxFrames_ = 1;
  float frameDuration_ = 0.1f;  // seconds per frame
  bool isLooping_ = true;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(animationName_), CEREAL_NVP(maxFrames_), CEREAL_NVP(frameDuration_),
       CEREAL_NVP(isLooping_));
  }
};

extern std::vector<AnimationData> SplashAndLoadingAnimations;  // registered at start-up
extern std::vector<AnimationData> AllAnimations;               // registered when loading ends

// Each empties its list and reads the file into it. 0 frames or a frame time
// <= 0 is refused (code 25, naming the file): advancing would divide by them.
void LoadSplashAnimationList(const std::string& path);
void LoadAnimationList(const std::string& path);
