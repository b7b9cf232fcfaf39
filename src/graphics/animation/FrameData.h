#pragma once
#include <memory>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "graphics/particles/KeyFrame.h"
#include "graphics/particles/MovementPattern.h"

// One keyframe of an archetype with its movement pattern. Shared, so a file
// may list the same keyframe twice.
struct FrameData {
  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(kf_), CEREAL_NVP(mp_));
  }

  KeyFrame kf_;
  std::shared_ptr<MovementPattern> mp_;
};

// A new shared keyframe.
inline std::shared_ptr<FrameData> MakeFrameData(const KeyFrame& kf, std::shared_ptr<MovementPattern> mp) {
  auto frame = std::make_shared<FrameData>();
  frame->kf_ = kf;
  frame->mp_ = std::move(mp);
  return frame;
}
