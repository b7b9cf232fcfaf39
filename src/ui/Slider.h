#pragma once
#include <string>

#include "graphics/text/MessageData.h"
#include "ui/BaseUI.h"
#include "ui/Focusable.h"

// A volume knob on a horizontal track: it shows its bus's volume (0 at
// startPos_, 2 at endPos_), also as a percentage left of the track, and,
// while dragged with the left mouse button, sets the volume from the pointer's x.
// Focused, Left and Right step it by a tenth of its range.
class Slider : public BaseUI, public Focusable {
 public:
  Slider();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;
  void Update(float dt) override;
  glm::vec2 FocusPoint() const override;  // the track's middle: the knob moves
  bool StepByKey(int direction) override;

  // The shown value of a volume: "0%" to "200%", 1 being "100%".
  static std::string PercentText(float volume);

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(audiobus_), CEREAL_NVP(Hwidth_),
       CEREAL_NVP(Hheight_), CEREAL_NVP(startPos_), CEREAL_NVP(endPos_));
  }
  // A track whose end is not right of its start is refused: the volume would divide by zero.
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(audiobus_), CEREAL_NVP(Hwidth_),
       CEREAL_NVP(Hheight_), CEREAL_NVP(startPos_), CEREAL_NVP(endPos_));
    CheckBounds({{"Hwidth_", Hwidth_, DataBounds::kSize},
                 {"Hheight_", Hheight_, DataBounds::kSize},
                 {"startPos_", startPos_, DataBounds::kPosition},
                 {"endPos_", endPos_, DataBounds::kPosition}});
    CheckTrack();
  }

  int audiobus_ = 0;      // position among the sound system's buses
  float Hwidth_ = 0.0f;   // half size of the grab box, device units
  float Hheight_ = 0.0f;
  float startPos_ = 0.0f;  // knob x at volume 0 and at volume 2
  float endPos_ = 0.0f;
  bool dragging_ = false;  // not saved

 private:
  void CheckTrack() const;
  void DrawKnob();  // grown while focused, for want of a hover picture
  void DrawPercent(float volume);
  MessageData percent_;  // the value's text, drawn with the registry's glyphs
};

// The volume a key step leaves: the next tenth of the range (0.2) above or
// below, so a knob dragged between tenths lands on one; 0 and 2 hold.
float SteppedVolume(float volume, int direction);
