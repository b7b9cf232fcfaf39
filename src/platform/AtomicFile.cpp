/*
 * Builds the new contents in a sibling file, swaps it in by rename and removes the sibling if a
 * step fails.
 */
#include "platform/AtomicFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

std::string AtomicTemporaryPath(const std::string& path) { return path + ".tmp" + std::to_string(::getpid()); }

bool WriteFileAtomically(const std::string& path, const std::string& contents) {
  const std::string temp = AtomicTemporaryPath(path);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << contents;
    // Buffered write errors, such as a full disk, surface here, while path is still untouched.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}
