/*
 * Draws one texture; both states start at 0, so the element begins with no state change pending.
 */
#include "ui/Static.h"

#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

CEREAL_REGISTER_TYPE(Static)

Static::Static() {
  type_ = UIType::Static;
  state_ = 0;
  nextState_ = 0;
}

std::unique_ptr<BaseUI> Static::Clone() const {
  auto copy = std::make_unique<Static>();
  copy->CopyFileFieldsFrom(*this);
  return copy;
}

void Static::Draw() { DrawTexture(textureName_); }
