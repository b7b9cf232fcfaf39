/*
 * Parses a whole file just to check it and returns its text unchanged, so bad syntax is reported
 * with a reason and offset before a record is filled. Errors leave out the path, which
 * ReadJsonFile puts in front.
 */
#include "core/JsonText.h"

#include <cereal/archives/json.hpp>
#include <fstream>
#include <sstream>

#include <rapidjson/error/en.h>

std::string ReadCheckedJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw cereal::Exception("the file cannot be opened");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string contents = text.str();
  rapidjson::Document document;
  document.Parse(contents.c_str(), contents.size());  // with the flags the serialiser parses with
  if (document.HasParseError()) {
    throw cereal::Exception(std::string(rapidjson::GetParseError_En(document.GetParseError())) + " (at offset " +
                            std::to_string(document.GetErrorOffset()) + ")");
  }
  // An array or a bare number parses too, but has no first member to read.
  if (!document.IsObject()) throw cereal::Exception("the root is not a JSON object");
  return contents;
}
