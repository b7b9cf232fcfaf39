/*
 * Registers ElderKodamaBehavior with cereal so it can be serialised through a base-class pointer.
 */
#include "gameplay/ElderKodamaBehavior.h"

#include <cereal/types/polymorphic.hpp>

CEREAL_REGISTER_TYPE(ElderKodamaBehavior)
