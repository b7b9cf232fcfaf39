#pragma once
#include <string>
#include <vector>

// Regular files of a folder as "folder/name", sorted by name. Sub-folders,
// dotfiles and editor backups ("name~", "*.bak", "*.swp") are skipped; a folder
// that does not exist gives an empty list.
std::vector<std::string> ListRegularFiles(const std::string& folder);

// Sub-folders of a folder as "folder/name", sorted by name; dot-folders skipped.
std::vector<std::string> ListSubfolders(const std::string& folder);

// The lines of a text file, each with one trailing '\r' dropped. False when the
// file cannot be opened.
bool ReadLines(const std::string& path, std::vector<std::string>& lines);

// The file name without folder and extension ("a/b/Chunk_3.png" -> "Chunk_3").
std::string FileStem(const std::string& path);
