#pragma once
#include <string>
#include <vector>

#include "core/JsonFile.h"

// Empties list and fills it with the array held by the data file at path.
template <class T>
void ReadJsonList(const std::string& path, std::vector<T>& list) {
  std::vector<T> rows;
  ReadJsonFile(path, rows);
  list = std::move(rows);
}
