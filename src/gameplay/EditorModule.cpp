/*
 * Clones an EditorModule by its two sizes and registers the type for polymorphic serialisation.
 */
#include "gameplay/EditorModule.h"

#include <cereal/types/polymorphic.hpp>

Module* EditorModule::Clone() const {
  auto* copy = new EditorModule();
  copy->width_ = width_;
  copy->height_ = height_;
  return copy;
}

CEREAL_REGISTER_TYPE(EditorModule)
