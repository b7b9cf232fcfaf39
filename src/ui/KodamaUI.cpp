/*
 * Lights the element once a rescued spirit of its kind is found in the level's progress list, and
 * draws its picture only from then on.
 */
#include "ui/KodamaUI.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/GameObject.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/LevelProgress.h"

CEREAL_REGISTER_TYPE(KodamaUI)

KodamaUI::KodamaUI() { type_ = UIType::KodamaUI; }

std::unique_ptr<BaseUI> KodamaUI::Clone() const {
  auto copy = std::make_unique<KodamaUI>();
  copy->CopyFileFieldsFrom(*this);
  copy->kodamaType_ = kodamaType_;
  copy->lit_ = lit_;
  return copy;
}

void KodamaUI::Update(float) {
  for (GameObject* spirit : LevelProgress::GetInstance()->kodamas_) {
    // Null entries are skipped, and nothing here sets lit_ back to false, so the light outlasts
    // its spirit's entry.
    const auto* behavior = spirit ? spirit->GetBehavior<KodamaBehavior>() : nullptr;
    if (behavior && behavior->rescued_ && behavior->Kodamatype_ == kodamaType_) lit_ = true;
  }
}

void KodamaUI::Draw() {
  if (lit_) DrawTexture(textureName_);
}
