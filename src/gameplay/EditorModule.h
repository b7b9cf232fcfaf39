#pragma once
#include <string>

#include "core/DataBounds.h"
#include "core/JsonForms.h"
#include "core/Module.h"

// Editing data kept in a module file; nothing reads it at run time.
class EditorModule : public Module {
 public:
  static constexpr ModuleType kType = ModuleType::EditorModule;

  EditorModule() : Module(kType) {}

  // A fresh module with the source's sizes and no owner.
  Module* Clone() const override;
  void Update(float) override {}

  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Module", cereal::base_class<Module>(this)), CEREAL_NVP(width_), CEREAL_NVP(height_));
    CheckBoundsOnLoad(ar, {{"width_", width_, DataBounds::kSize}, {"height_", height_, DataBounds::kSize}});
  }

  std::string name_ = "EditorModule";  // not saved
  float width_ = 0.0f;
  float height_ = 0.0f;
};
