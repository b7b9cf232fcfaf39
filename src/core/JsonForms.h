#pragma once
// The JSON forms every data file shares: two- and four-float vectors as
// {"x","y"} and {"x","y","z","w"}, written in that order and read by name.
#include <cmath>

#include <cereal/archives/json.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

// Positions and sizes are vectors: a number too large for a float reads as an
// infinity, which no later step can recover from, so the read refuses it.
template <class Archive, class Vector>
void RefuseNonFinite(const Archive&, const Vector& v) {
  if constexpr (Archive::is_loading::value) {
    for (int i = 0; i < Vector::length(); ++i) {
      if (!std::isfinite(v[i])) throw cereal::Exception("a vector holds a number too large for a float");
    }
  }
}

namespace glm {

template <class Archive>
void serialize(Archive& ar, glm::vec2& v) {
  ar(cereal::make_nvp("x", v.x), cereal::make_nvp("y", v.y));
  RefuseNonFinite(ar, v);
}

template <class Archive>
void serialize(Archive& ar, glm::vec4& v) {
  ar(cereal::make_nvp("x", v.x), cereal::make_nvp("y", v.y), cereal::make_nvp("z", v.z),
     cereal::make_nvp("w", v.w));
  RefuseNonFinite(ar, v);
}

}  // namespace glm
