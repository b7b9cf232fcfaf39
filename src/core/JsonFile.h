#pragma once
// Reading and writing whole data files in the serialiser's layout: the root
// object's first member holds the content, whatever its name.
#include <fstream>
#include <sstream>
#include <string>

#include "core/DataFileError.h"
#include "core/EngineException.h"
#include "core/JsonForms.h"
#include "core/JsonText.h"
#include "platform/AtomicFile.h"

// Reads the first member of the file's root into value. A missing file or bad
// JSON raises the serialiser's error (with the parser's reason and offset), which
// the engine's data guards let through;
// either kind of error (a record may refuse its own values) is led by the path,
// so a player can tell which file is damaged.
template <class T>
void ReadJsonFile(const std::string& path, T& value) {
  try {
    std::istringstream in(ReadCheckedJson(path));
    cereal::JSONInputArchive archive(in);
    archive(value);
  } catch (const cereal::Exception& error) {
    const auto* inner = dynamic_cast<const DataFileError*>(&error);
    throw DataFileError(path + ": " + error.what(), inner ? inner->file_ : path);
  } catch (const EngineException& error) {
    throw EngineException(error.code_, path + ": " + error.message_).About(error.file_.empty() ? path : error.file_);
  }
}

// Writes value as "value0" of a new root object, replacing the file atomically.
template <class T>
void WriteJsonFile(const std::string& path, const T& value) {
  std::ostringstream out;
  {
    cereal::JSONOutputArchive archive(out);
    archive(cereal::make_nvp("value0", value));
  }
  WriteFileAtomically(path, out.str());
}
