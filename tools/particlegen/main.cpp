// Writes every archetype of the game into a folder, one file per archetype:
//   particlegen <folder>
#include <filesystem>
#include <iostream>

#include "Archetypes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: particlegen <folder>\n";
    return 1;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  for (const EmitterArchetype& archetype : GameArchetypes()) {
    const std::filesystem::path file = folder / (archetype.name_ + ".json");
    WriteArchetype(file.string(), archetype);
    std::cout << file.string() << "\n";
  }
  return 0;
}
