// What the player is told of an error that escaped every guard: its text, and
// the file it blames, whatever kind of error carried it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <system_error>

#include "app/EscapedError.h"
#include "core/DataFileError.h"
#include "core/EngineException.h"
#include "core/FatalError.h"

namespace {

struct Case {
  const char* name;
  // Kept as a function so that the throw happens inside the test's try block and not while the
  // table is built.
  std::function<void()> raise;
  std::string text;  // "" when only the file is checked
  std::string file;
};

// One row for each kind of error, down to a thrown int, which has no text of its own and gets a
// fixed one.
const Case kCases[] = {
    {"a stop naming a file", [] { throw FatalError("LoadMap: empty", "Assets/Maps/A"); }, "LoadMap: empty",
     "Assets/Maps/A"},
    {"a stop naming none", [] { throw FatalError("old driver"); }, "old driver", ""},
    {"a data file the serialiser refused",
     [] { throw DataFileError("Data/AllPaths.json: Invalid value.", "Data/AllPaths.json"); },
     "Data/AllPaths.json: Invalid value.", "Data/AllPaths.json"},
    {"a folder not found",
     [] {
       // The library words the full message of this error in its own way, so the row leaves the
       // text empty and checks the path alone.
       throw std::filesystem::filesystem_error("Levels folder not found", "Data/Levels",
                                               std::make_error_code(std::errc::no_such_file_or_directory));
     },
     "", "Data/Levels"},
    {"the game's own error about a file",
     [] { throw EngineException(19, "Initialize: bank").About("Assets/Sound/Master.bank"); }, "Initialize: bank",
     "Assets/Sound/Master.bank"},
    {"any other error", [] { throw std::runtime_error("out of luck"); }, "out of luck", ""},
    {"not even an exception", [] { throw 5; }, "Unknown error", ""},
};

class EscapedErrorTest : public testing::TestWithParam<Case> {};

TEST_P(EscapedErrorTest, TellsItsTextAndTheFileItBlames) {
  const Case& c = GetParam();
  SCOPED_TRACE(c.name);
  try {
    c.raise();
    // Returns from the test, so the handler below is not entered when nothing was thrown.
    FAIL() << "nothing thrown";
  } catch (...) {
    // Current takes no argument, so it must be called inside the handler, while the exception is
    // still being handled.
    const EscapedError error = EscapedError::Current();
    if (!c.text.empty()) {
      EXPECT_EQ(error.text_, c.text);
    }
    // Compared for each row: an empty name here means that no file may be blamed.
    EXPECT_EQ(error.file_, c.file);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EscapedErrorTest, testing::ValuesIn(kCases));

}  // namespace
