/*
 * Keeps the path registry in one shared list and searches it from the front.
 */
#include "core/DataPaths.h"

#include "core/JsonFile.h"

std::vector<PathEntry>& DataPaths() {
  static std::vector<PathEntry> registry;
  return registry;
}

void LoadDataPaths(const std::string& path) {
  std::vector<PathEntry> rows;
  ReadJsonFile(path, rows);
  // The rows are swapped in only after the read, so a read that throws leaves the old registry
  // intact.
  DataPaths() = std::move(rows);
}

std::string GetDataPath(const std::string& type, const std::string& name) {
  for (const PathEntry& row : DataPaths()) {
    if (row.type_ == type && row.name_ == name) return row.path_;
  }
  return "";
}
