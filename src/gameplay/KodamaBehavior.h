#pragma once
#include <string>

#include <cereal/types/string.hpp>

#include "core/DataBounds.h"
#include "gameplay/Behavior.h"

class GameObject;

// A spirit's state machine: waits, follows the player once touched, cowers
// while an encounter is under way, and is rescued for good near the tree.
class KodamaBehavior : public Behavior {
 public:
  static constexpr int kStart = -1;
  static constexpr int kIdle = 0;
  static constexpr int kFollow = 1;
  static constexpr int kCower = 2;
  static constexpr int kRescued = 3;

  // Starts in Idle with Start requested, so the first update passes through
  // Start and the second enters Idle properly.
  KodamaBehavior() : Behavior(BehaviorType::Kodama) { state_ = kIdle; }
  KodamaBehavior(const KodamaBehavior&) = default;

  Module* Clone() const override { return new KodamaBehavior(*this); }
  void OnEnter() override;
  void OnUpdate(float dt) override;
  void OnExit() override;

  // Follow's update: back to Idle when the player dies, cower during an
  // encounter, otherwise keep up with the player; rescued near the tree.
  void UpdateFollow();
  // Steers towards the player at speed_; returns the distance (0: no player).
  float MoveTowardTarget();
  // Whether the object lies strictly within r of the spirit, in x and y.
  bool IsWithinRange(const GameObject& object, float r) const;

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Behavior", cereal::base_class<Behavior>(this)), CEREAL_NVP(Kodamatype_), CEREAL_NVP(speed_),
       CEREAL_NVP(followRange_));
    CheckBoundsOnLoad(ar, {{"speed_", speed_, DataBounds::kSpeed}, {"followRange_", followRange_, DataBounds::kSize}});
  }

  float speed_ = 300.0f;          // follow speed, world units per second
  float followRange_ = 300.0f;    // the follow bands are measured in it
  float rescueRadius_ = 1000.0f;  // distance to the tree that rescues the spirit
  std::string animationName_;     // the owner's name and the state's suffix
  float fade_ = 0.5f;             // seconds of fading left once rescued
  std::int32_t tree_ = 0;         // object id of the spirits' tree (0: none)
  bool rescued_ = false;          // set on entering Rescued
  std::int32_t Kodamatype_ = 0;   // the HUD light this spirit lights
  bool found_ = false;            // set on entering Follow

 private:
  float MoveTowardTargetAt(float speed);
  void EnterRescued();
  // Lights the house of the spirit's number (last letter of its name) at the tree.
  void LightHouse(GameObject& tree) const;
  void StartAnimation(const char* suffix);
  GameObject* Tree() const;  // the tree, or none once it no longer resolves
};
