#pragma once
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

// One row of the data-path registry "Data/AllPaths.json".
struct PathEntry {
  std::string type_;  // "ObjectFolder", "Json" or "DataFolder"
  std::string name_;  // what the path belongs to
  std::string path_;  // used unchanged; callers concatenate

  template <class Archive>
  void serialize(Archive& ar) {
    ar(CEREAL_NVP(type_), CEREAL_NVP(name_), CEREAL_NVP(path_));
  }
};

// The process-wide registry, in file order.
std::vector<PathEntry>& DataPaths();

// Replaces the registry with the rows of the file.
void LoadDataPaths(const std::string& path);

// The path of the first row whose type and name match byte for byte, or "".
std::string GetDataPath(const std::string& type, const std::string& name);
