#pragma once
#include <string>
#include <utility>

#include <cereal/details/helpers.hpp>

// The serialiser's error for a data file that cannot be read, its text led by
// the file's path; the path is kept apart too, for telling the player which
// file of the install is damaged.
struct DataFileError : cereal::Exception {
  DataFileError(const std::string& message, std::string file) : cereal::Exception(message), file_(std::move(file)) {}
  std::string file_;  // the damaged or missing file
};
