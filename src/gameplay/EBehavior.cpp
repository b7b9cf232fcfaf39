/*
 * Registers EBehavior with cereal for saving and loading through base pointers.
 */
#include "gameplay/EBehavior.h"

#include <cereal/types/polymorphic.hpp>

CEREAL_REGISTER_TYPE(EBehavior)
