#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ISystem.h"
#include "graphics/animation/AnimationData.h"

// One playing run of an animation, keyed by its id within the animation's name.
struct AnimationInstance {
  uint32_t frame_ = 0;
  float timer_ = 0.0f;     // seconds gathered toward the next frame
  bool finished_ = false;  // a non-looping run has reached its last frame
  int32_t idleCount_ = 0;  // updates since the last GetFrame while finished
};

// The "Animation" engine system: definitions by name and their playing
// instances. Callers that Play the same name from the same frame share one
// instance, so Stop and IsFinished act for all of them.
class AnimationManager : public ISystem {
 public:
  struct Definition {
    float frameDuration_;
    uint32_t maxFrames_;
    bool isLooping_;
  };

  static AnimationManager* GetInstance();  // created on first use; lives until the process ends
  static void DestroyInstance();           // for tests: deletes it and clears the global pointer

  // Keeps the first definition of a name.
  void AddAnimation(const AnimationData& data);
  // Registers AllAnimations once the texture loader has finished.
  void Initialize() override;
  void Update(float dt) override;
  void Draw() override {}

  // Shares an instance of name on startFrame or starts one; code 25 if undefined.
  int Play(const std::string& name, uint32_t startFrame);
  // The frame to draw; a stale id restarts name from frame 0 and answers 0.
  uint32_t GetFrame(const std::string& name, int id);
  // True (and the instance dropped) once finished; true for an unknown id.
  bool IsFinished(const std::string& name, int id);
  void Stop(const std::string& name, int id);  // drops the instance if present

  std::unordered_map<std::string, Definition> definitions_;
  std::map<std::string, std::map<int, AnimationInstance>> instances_;
  int32_t nextId_ = 0;
  int32_t idleLimit_ = 60;

 private:
  AnimationManager() : ISystem("Animation") {}
  static void Advance(AnimationInstance& instance, const Definition& definition, float dt);
  static AnimationManager* instance_;
};
