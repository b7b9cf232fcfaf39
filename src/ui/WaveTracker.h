#pragma once
#include <map>
#include <string>

#include <cereal/types/map.hpp>
#include <cereal/types/string.hpp>

#include "ui/BaseUI.h"

// The states of a wave marker; also the keys of its texture map.
struct WaveTrackerState {
  enum : int {
    Waiting = 0,
    Starting = 1,  // the start animation
    Current = 2,
    Finishing = 3,  // the finish animation
    Finished = 4,
  };
};

// The first active encounter as the wave row reads it.
struct WaveProgress {
  bool active = false;
  int waves = 0;    // the encounter's number of waves
  int spawned = 0;  // waves released so far
};

// The first active encounter of the encounter manager; inactive when none is.
WaveProgress ReadWaveProgress();

// One marker of the wave row, standing for wave waveNum_ of the encounter
// under way: shown while an encounter with that many waves is active, it
// animates in when its wave is released, out when the next one comes, and
// fades away once the encounter is over.
class WaveTracker : public BaseUI {
 public:
  static constexpr int kFadeEntry = 5;  // animationTimes_ key of the fade-out

  WaveTracker();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void OnEnterState() override;  // starts the start or finish animation
  void Update(float dt) override;
  void OnExitState() override;   // stops it
  // The update given what the encounters show.
  void Step(const WaveProgress& progress, float dt);
  // DrawTexture with colour (1, 1, 1, alpha).
  void DrawTextureAlpha(const std::string& name, float alpha);

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(waveNum_), CEREAL_NVP(textureNames_),
       CEREAL_NVP(animationTimes_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(waveNum_), CEREAL_NVP(textureNames_),
       CEREAL_NVP(animationTimes_));
    CheckBounds({{"waveNum_", static_cast<double>(waveNum_), DataBounds::kCount}});
    CheckEachBound("animationTimes_", animationTimes_, DataBounds::kTime);
  }

  int currentWave_ = 0;   // spawned waves as last read, one more once the encounter ended
  bool reached_ = false;  // this marker's wave has been released
  bool pending_ = false;  // an active encounter was seen since the last fade began
  float alpha_ = 0.0f;    // opacity while fading
  bool fading_ = false;
  bool visible_ = false;
  int waveNum_ = 0;       // counted from 1
  std::map<int, std::string> textureNames_;  // by state
  std::map<int, float> timers_;              // seconds left; run-time only
  std::map<int, float> animationTimes_;      // 1 start, 3 finish, 5 fade-out

 private:
  std::string Texture(int state) const;
  float TimeOf(const std::map<int, float>& times, int key) const;
  // Runs an animation timer; requests `next` when it is out. True when it did.
  bool RunTimer(int key, int next, float dt);
};
