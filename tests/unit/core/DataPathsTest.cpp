/*
 * Checks how the data path table is loaded and searched. Load wraps the given rows in the JSON
 * root, writes them to a temporary file and passes it to LoadDataPaths; GetDataPath then looks a
 * path up by type and name. The table is shared by the whole program, so each lookup test loads
 * its own rows first.
 */
#include <gtest/gtest.h>

#include "core/DataPaths.h"
#include "core/JsonFile.h"
#include "support/TempDir.h"

namespace {

class DataPathsTest : public ::testing::Test {
 protected:
  void Load(const std::string& rows) {
    LoadDataPaths(dir_.Write("AllPaths.json", "{\"value0\": [" + rows + "]}"));
  }
  TempDir dir_;
};

TEST_F(DataPathsTest, LookupRules) {
  Load(R"({"type_": "Json", "name_": "Transform", "path_": "first.json"},
          {"type_": "Json", "name_": "Transform", "path_": "second.json"},
          {"type_": "json", "name_": "Graphics", "path_": "lower.json"},
          {"comment": "extra members are ignored", "type_": "DataFolder", "name_": "Levels", "path_": "Data/Levels"})");
  struct Case { const char* type; const char* name; const char* path; };
  const Case cases[] = {
      {"Json", "Transform", "first.json"},    // the earlier of two rows wins
      {"Json", "Graphics", ""},               // type compared case-sensitively
      {"DataFolder", "Levels", "Data/Levels"},
      {"DataFolder", "levels", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(GetDataPath(c.type, c.name), c.path) << c.type << "/" << c.name;
}

TEST_F(DataPathsTest, EmptyRegistryGivesEmptyPaths) {
  Load("");
  EXPECT_EQ(GetDataPath("DataFolder", "Levels"), "");
}

TEST_F(DataPathsTest, ReloadReplacesTheRows) {
  Load(R"({"type_": "A", "name_": "B", "path_": "old"})");
  // The second load has to replace the table and not add to it, so the first pair must no longer
  // be found.
  Load(R"({"type_": "C", "name_": "D", "path_": "new"})");
  EXPECT_EQ(GetDataPath("A", "B"), "");
  EXPECT_EQ(GetDataPath("C", "D"), "new");
}

TEST_F(DataPathsTest, MalformedFilesRaiseTheSerialiserError) {
  // A row without path_, a text that breaks off and a file that does not exist raise the same
  // exception type, so a caller needs one handler for them.
  const std::string missingKey = dir_.Write("a.json", R"({"value0": [{"type_": "A", "name_": "B"}]})");
  const std::string badJson = dir_.Write("b.json", R"({"value0": [{"type_": )");
  EXPECT_THROW(LoadDataPaths(missingKey), cereal::Exception);
  EXPECT_THROW(LoadDataPaths(badJson), cereal::Exception);
  EXPECT_THROW(LoadDataPaths(dir_.path() + "/missing.json"), cereal::Exception);
}

}  // namespace
