#pragma once
#include "ui/BaseUI.h"

// A picture placed by its file (an animation shows its first frame).
class Static : public BaseUI {
 public:
  Static();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)));
  }
};
