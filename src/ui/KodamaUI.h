#pragma once
#include "ui/BaseUI.h"

// One light of the rescued-spirit row: dark until a spirit of its kind has
// been rescued, lit from then on until the layers are rebuilt.
class KodamaUI : public BaseUI {
 public:
  KodamaUI();

  std::unique_ptr<BaseUI> Clone() const override;
  void Draw() override;  // only while lit
  void Update(float dt) override;

  template <class Archive>
  void save(Archive& ar) const {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(kodamaType_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(cereal::make_nvp("BaseUI", cereal::base_class<BaseUI>(this)), CEREAL_NVP(kodamaType_));
  }

  int kodamaType_ = 5;  // the spirits' "Kodamatype_" this light stands for
  bool lit_ = false;
};
