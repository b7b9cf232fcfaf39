/*
 * Records the change in currHP_ between updates, measured before clamping to minHP_ and maxHP_.
 */
#include "gameplay/Hitpoints.h"

#include <cereal/types/polymorphic.hpp>

void Hitpoints::Update(float) {
  deltaHP_ = currHP_ - prevHP_;
  prevHP_ = currHP_;
  Clamp();
}

void Hitpoints::Clamp() {
  if (currHP_ > maxHP_) currHP_ = maxHP_;
  if (currHP_ < minHP_) currHP_ = minHP_;
}

CEREAL_REGISTER_TYPE(Hitpoints)
