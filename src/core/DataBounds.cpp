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

void CheckBounds(std::initializer_list<BoundedNumber> numbers, const std::string& object) {
  for (const BoundedNumber& number : numbers) {
    const std::string refused = OutOfBound(number);
    if (!refused.empty()) throw cereal::Exception(object.empty() ? refused : object + ": " + refused);
  }
}

void CheckBoundsInFile(const std::string& path, std::initializer_list<BoundedNumber> numbers,
                       const std::string& object) {
  try {
    CheckBounds(numbers, object);
  } catch (const cereal::Exception& e) {
    throw DataFileError(path + ": " + e.what(), path);
  }
}
