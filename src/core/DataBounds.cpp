#include "core/DataBounds.h"

#include <sstream>

#include <cereal/details/helpers.hpp>

#include "core/DataFileError.h"

std::string OutOfBound(const BoundedNumber& number) {
  const DataBound& bound = number.bound;
  // Written so that NaN fails it too.
  if (number.value >= bound.min && number.value <= bound.max) return "";
  std::ostringstream said;
  said << number.field << " " << number.value << " is not " << bound.kind << " the game can use (" << bound.min
       << " to " << bound.max << ")";
  return said.str();
}

namespace {

// Why the first number outside its bound is refused, led by the record's
// name; "" when every number lies within.
std::string FirstRefusal(std::initializer_list<BoundedNumber> numbers, const std::string& object) {
  for (const BoundedNumber& number : numbers) {
    const std::string refused = OutOfBound(number);
    if (!refused.empty()) return object.empty() ? refused : object + ": " + refused;
  }
  return "";
}

}  // namespace

void CheckBounds(std::initializer_list<BoundedNumber> numbers, const std::string& object) {
  const std::string refused = FirstRefusal(numbers, object);
  if (!refused.empty()) throw cereal::Exception(refused);
}

void CheckBoundsInFile(const std::string& path, std::initializer_list<BoundedNumber> numbers,
                       const std::string& object) {
  const std::string refused = FirstRefusal(numbers, object);
  if (!refused.empty()) throw DataFileError(path + ": " + refused, path);
}
