/*
 * Lists the files or sub-folders of a folder and splits text files into lines. Both listings go
 * through List, which filters entries by name and kind, sorts them and puts the folder back in
 * front.
 */
#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

bool IsEditorLeftover(const std::string& name) {
  auto endsWith = [&](const std::string& tail) {
    // The size test comes first because the unsigned subtraction would wrap for a name shorter
    // than the tail.
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  return name.empty() || name[0] == '.' || endsWith("~") || endsWith(".bak") || endsWith(".swp");
}

std::vector<std::string> List(const std::string& folder, bool wantFolders) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) return {};
  for (const fs::directory_entry& entry : it) {
    const std::string name = entry.path().filename().string();
    if (IsEditorLeftover(name)) continue;
    std::error_code kindError;
    const bool matches = wantFolders ? entry.is_directory(kindError) : entry.is_regular_file(kindError);
    if (matches && !kindError) names.push_back(name);
  }
  // Directory order is unspecified, so sorting makes it repeatable. The comparison is by
  // character: "Chunk_10" comes before "Chunk_2".
  std::sort(names.begin(), names.end());
  // "Data/VFX/" and "Data/VFX" name the same folder: its files read "Data/VFX/x.json" either way.
  const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
  for (std::string& name : names) name = prefix + name;
  return names;
}

}  // namespace

std::vector<std::string> ListRegularFiles(const std::string& folder) { return List(folder, false); }

std::vector<std::string> ListSubfolders(const std::string& folder) { return List(folder, true); }

// When the file cannot be opened, lines keeps its old contents. A last line without a newline
// still counts: "a\r\nb" gives "a" and "b".
bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  lines.clear();
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return true;
}

std::string FileStem(const std::string& path) { return fs::path(path).stem().string(); }
