#pragma once
// The JSON forms every data file shares: two- and four-float vectors as
// {"x","y"} and {"x","y","z","w"}, written in that order and read by name.
#include <cereal/archives/json.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace glm {

template <class Archive>
void serialize(Archive& ar, glm::vec2& v) {
  ar(cereal::make_nvp("x", v.x), cereal::make_nvp("y", v.y));
}

template <class Archive>
void serialize(Archive& ar, glm::vec4& v) {
  ar(cereal::make_nvp("x", v.x), cereal::make_nvp("y", v.y), cereal::make_nvp("z", v.z),
     cereal::make_nvp("w", v.w));
}

}  // namespace glm
