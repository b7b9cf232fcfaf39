#pragma once
#include <map>
#include <string>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>

#include "ui/BaseUI.h"

// The states of the heart row; also the keys of its texture and time maps.
struct HeartState {
  enum : int {
    Empty = 0,    // settled after a loss
    Full = 1,     // settled after a gain
    Gaining = 2,  // the hearts gained play the gain animation
    Losing = 3,   // the hearts lost play the loss animation
  };
};

// The row of the player's hearts: one per hitpoint of the maximum. A change of
// hitpoints animates the hearts between the old and the new value for a set
// time before the row settles on the new value.
class Heart : public BaseUI {
 public:
  Heart();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void OnEnterState() override;  // starts the gain or loss animation
  void Update(float dt) override;
  void OnExitState() override;   // settles the shown value, stops the animation

  // The texture of heart i in the current state.
  std::string TextureOf(int i) const;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(textureNames_),
       CEREAL_NVP(animationTimes_), CEREAL_NVP(offset_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(textureNames_),
       CEREAL_NVP(animationTimes_), CEREAL_NVP(offset_));
    CheckBounds({{"offset_", offset_, DataBounds::kOffset}});
    CheckEachBound("animationTimes_", animationTimes_, DataBounds::kTime);
  }

  bool firstUpdate_ = true;  // until the first update has read the player
  int playerHP_ = 0;         // the player's hitpoints at the last update
  int displayedHP_ = 0;      // the value the row shows as settled
  int playerMaxHP_ = 0;      // the number of hearts drawn
  std::map<int, std::string> textureNames_;  // 0 empty, 1 full, 2 gain, 3 loss animation
  std::map<int, float> animationTimes_;      // [2] and [3]: gain and loss durations
  std::map<int, float> timers_;              // seconds left, by state
  float offset_ = 0.0f;                      // x step between hearts, device units

 private:
  std::string Texture(int state) const;
  // Runs the phase timer of a gain or loss; settles to `settled` when it is out.
  void RunPhase(float dt, int settled);
};
