#pragma once
#include <string>

// Reads "objects.json" of every level folder under folder, numbered from 1 in
// sorted order.
void LoadLevels(const std::string& folder);
