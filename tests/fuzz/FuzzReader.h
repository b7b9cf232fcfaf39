#pragma once
// Shared by the fuzz targets. Each writes the fuzzer's bytes to a data file in
// a scratch folder and runs one reader of the game on it. A reader may refuse
// a file only with the serialiser's error or an EngineException whose text
// names the file; any other exception is a finding, like a crash, a hang, a
// huge allocation or a sanitizer report.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <typeinfo>

#include <cereal/details/helpers.hpp>

#include "core/EngineException.h"

namespace fuzz {

// Moves into a fresh scratch folder under TMPDIR (once per process), so the
// readers that open fixed relative paths find the fuzzer's files there.
inline void EnterScratchFolder() {
  static bool entered = false;
  if (entered) return;
  const char* root = std::getenv("TMPDIR");
  std::string folder = std::string(root && *root ? root : "/tmp") + "/quilm-fuzz-XXXXXX";
  if (!mkdtemp(folder.data()) || chdir(folder.c_str()) != 0) std::abort();
  entered = true;
}

inline void WriteBytes(const std::string& path, const uint8_t* data, size_t size) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (!parent.empty()) std::filesystem::create_directories(parent);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

[[noreturn]] inline void Finding(const std::string& what) {
  std::fprintf(stderr, "FINDING: %s\n", what.c_str());
  std::abort();
}

inline void CheckNames(const std::string& text, const std::string& file) {
  if (text.find(file) == std::string::npos) Finding("error does not name " + file + ": " + text);
}

// Runs read; a refusal must name file.
template <class Read>
void Expect(const std::string& file, Read read) {
  try {
    read();
  } catch (const cereal::Exception& e) {
    CheckNames(e.what(), file);
  } catch (const EngineException& e) {
    CheckNames(e.message_, file);
  } catch (const std::exception& e) {
    Finding(std::string("unexpected ") + typeid(e).name() + ": " + e.what());
  }
}

// The usual target: the bytes become the file at path, then read runs.
template <class Read>
int ReadAsFile(const uint8_t* data, size_t size, const std::string& path, Read read) {
  EnterScratchFolder();
  WriteBytes(path, data, size);
  Expect(path, read);
  return 0;
}

}  // namespace fuzz
