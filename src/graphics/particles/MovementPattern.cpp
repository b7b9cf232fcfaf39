// The movement patterns' polymorphic names. The archive must be known before
// the registrations, and the relations are explicit because no pattern
// serialises its base.
#include <cereal/archives/json.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/JsonForms.h"
#include "graphics/particles/EllipsePattern.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/particles/QuadraticPattern.h"
#include "graphics/particles/SinWavePattern.h"

CEREAL_REGISTER_TYPE_WITH_NAME(LinearPattern, "Linear Pattern")
CEREAL_REGISTER_TYPE_WITH_NAME(QuadraticPattern, "Quadratic Pattern")
CEREAL_REGISTER_TYPE_WITH_NAME(SinWavePattern, "Sin Wave Pattern")
CEREAL_REGISTER_TYPE_WITH_NAME(EllipsePattern, "Ellipse Pattern")
CEREAL_REGISTER_POLYMORPHIC_RELATION(MovementPattern, LinearPattern)
CEREAL_REGISTER_POLYMORPHIC_RELATION(MovementPattern, QuadraticPattern)
CEREAL_REGISTER_POLYMORPHIC_RELATION(MovementPattern, SinWavePattern)
CEREAL_REGISTER_POLYMORPHIC_RELATION(MovementPattern, EllipsePattern)
