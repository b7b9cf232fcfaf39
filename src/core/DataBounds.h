#pragma once
#include <initializer_list>
#include <string>

// The range one kind of number read from the data files may take: finite, and
// within what the game can draw and play. Far wider than anything shipped, so
// a refusal means a damaged or mistyped file, never a level that is merely big.
struct DataBound {
  const char* kind;  // as a refusal names it: "a position"
  double min, max;   // both allowed
};

// Every bound, in one place. World units: the largest map is 12288 across and
// the shipped data stays within 5000 of its centre.
namespace DataBounds {
inline constexpr DataBound kPosition{"a position", -100000.0, 100000.0};  // world units, or a widget's place on screen
inline constexpr DataBound kOffset{"an offset", -20000.0, 20000.0};       // world units from an object's centre
inline constexpr DataBound kSize{"a size", 0.0, 20000.0};      // widths, heights, radii and ranges
inline constexpr DataBound kScale{"a scale", -20000.0, 20000.0};  // pixels a sprite spans; negative mirrors it
inline constexpr DataBound kAngle{"an angle", -3600.0, 3600.0};   // degrees or radians: ten turns either way
inline constexpr DataBound kSpeed{"a speed", -100000.0, 100000.0};  // world units, or radians, a second
inline constexpr DataBound kTime{"a time", 0.0, 3600.0};            // seconds: durations, cooldowns, lifetimes
inline constexpr DataBound kFrameTime{"a frame time", 0.0001, 60.0};  // seconds one frame shows; advancing divides by it
inline constexpr DataBound kFrames{"a frame count", 1.0, 4096.0};     // frames of one animation
inline constexpr DataBound kCount{"a count", 0.0, 100000.0};     // hit points, damage, weights
inline constexpr DataBound kChange{"a change", -100000.0, 100000.0};  // a count's last step, either way
inline constexpr DataBound kRate{"a rate", 0.0, 100000.0};       // particles a second
inline constexpr DataBound kFactor{"a factor", -1000.0, 1000.0};  // multipliers, opacities, colours, text scalings
inline constexpr DataBound kDirections{"a direction count", 0.0, 8.0};  // facings of an animated object
}  // namespace DataBounds

// One number of a record, named as its file names it ("scale_.x").
struct BoundedNumber {
  const char* field;
  double value;
  DataBound bound;
};

// Why the number is refused ("scale_.x 1e+30 is not a scale the game can use
// (-20000 to 20000)"), or "" when it lies within its bound. NaN and the
// infinities lie within none.
std::string OutOfBound(const BoundedNumber& number);

// Refuses the first number outside its bound as the serialiser refuses a bad
// file (a cereal::Exception, a data error, which the reader leads with the
// file's path); `object` names the record within a file that holds several.
void CheckBounds(std::initializer_list<BoundedNumber> numbers, const std::string& object = "");

// CheckBounds for a record already read from the file at path: the refusal
// is that file's data error (DataFileError), led by its path.
void CheckBoundsInFile(const std::string& path, std::initializer_list<BoundedNumber> numbers,
                       const std::string& object = "");

// CheckBounds from a record's serialize: only while the record is read.
template <class Archive>
void CheckBoundsOnLoad(const Archive&, std::initializer_list<BoundedNumber> numbers, const std::string& object = "") {
  if constexpr (Archive::is_loading::value) CheckBounds(numbers, object);
}

// CheckBounds over every value of a keyed list, each named field[key]
// ("animationTimes_[1]").
template <class Map>
void CheckEachBound(const std::string& field, const Map& values, DataBound bound, const std::string& object = "") {
  for (const auto& [key, value] : values) {
    const std::string name = field + "[" + std::to_string(key) + "]";
    CheckBounds({{name.c_str(), static_cast<double>(value), bound}}, object);
  }
}
