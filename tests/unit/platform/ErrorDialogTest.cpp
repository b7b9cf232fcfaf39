// The message box of a game that stopped: its text, and that it never waits
// for a player when the tests turn it off or no display can show it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/ErrorDialog.h"
#include "platform/FileLocations.h"
#include "support/ScopedEnv.h"

namespace {

// `error` and `file` go into ErrorDialog::Text and `text` is the whole message expected back. An
// empty `file` means no file is to blame, and the advice paragraph is then left out.
struct TextCase {
  const char* name;
  std::string error;
  std::string file;
  std::string text;
};

// Must stay above kTextCases, which copies it while the statics are set up in order. The text up
// to "IsString()" has 71 characters and would have 77 with " while", so the break expected there
// holds for a line width of 71 to 76.
const std::string kLong =
    "Data/AllTextures.json: rapidjson internal assertion failure: IsString() while reading the texture list of the game";

// A single file stays on the line of its sentence when it fits: 42 characters of sentence and 19
// of "Data/AllMeshes.json" make 61. A path of 103 characters moves to a line of its own and is not
// cut. Several files come in one string parted by newlines, and turn the sentence into the plural.
const TextCase kTextCases[] = {
    {"an error no file is to blame for", "The OpenGL driver is too old.", "",
     "The game had to stop:\n\nThe OpenGL driver is too old."},
    {"a damaged file, with the advice to reinstall", "Data/AllMeshes.json: The document is empty. (at offset 0)",
     "Data/AllMeshes.json",
     "The game had to stop:\n\nData/AllMeshes.json: The document is empty. (at offset 0)\n\n"
     "A file of the game is missing or damaged: Data/AllMeshes.json\nReinstalling the game should mend it."},
    {"long lines wrapped at spaces", kLong, "",
     "The game had to stop:\n\nData/AllTextures.json: rapidjson internal assertion failure: IsString()\n"
     "while reading the texture list of the game"},
    {"the error's own lines kept", "ShaderData, line 66: could not compile\nShaderAdd: Failed", "",
     "The game had to stop:\n\nShaderData, line 66: could not compile\nShaderAdd: Failed"},
    {"several damaged files, one a line", "Pictures of the game cannot be read: ...",
     "Assets/UI/ui_HeartEmpty.png\nAssets/UI/ui_HeartFull.png",
     "The game had to stop:\n\nPictures of the game cannot be read: ...\n\n"
     "Files of the game are missing or damaged:\nAssets/UI/ui_HeartEmpty.png\nAssets/UI/ui_HeartFull.png\n"
     "Reinstalling the game should mend it."},
    {"a path longer than a line kept whole", "x", "/usr/share/games/quilm/" + std::string(80, 'p'),
     "The game had to stop:\n\nx\n\nA file of the game is missing or damaged:\n/usr/share/games/quilm/" +
         std::string(80, 'p') + "\nReinstalling the game should mend it."},
};

class ErrorDialogText : public testing::TestWithParam<TextCase> {};

TEST_P(ErrorDialogText, SaysTheErrorAndWhatToDo) {
  const TextCase& c = GetParam();
  SCOPED_TRACE(c.name);
  EXPECT_EQ(ErrorDialog::Text(c.error, c.file), c.text);
}

INSTANTIATE_TEST_SUITE_P(Texts, ErrorDialogText, testing::ValuesIn(kTextCases));

TEST(ErrorDialog, AFileOfThePlayersOwnIsMendedByDeletingItNotByAReinstall) {
  // The credits file below lies under the second of these homes, and that alone makes it the
  // player's own file.
  FileLocations::UseHomes("/home/p/.config/quilm", "/home/p/.local/share/quilm");
  const std::string credits = "/home/p/.local/share/quilm/AllCredits.json";
  EXPECT_EQ(ErrorDialog::Text(credits + ": empty", credits),
            "The game had to stop:\n\n" + credits + ": empty\n\n"
            "A file the game keeps for you is damaged:\n" + credits +
                "\nDeleting it should mend it; the game makes it anew.");
  // The installed data beside it is still the game's own.
  EXPECT_NE(ErrorDialog::Text("x", "Data/AllMeshes.json").find("Reinstalling"), std::string::npos);
  // The homes are set without an object to hold them, so they would last into later tests if not
  // put back here.
  FileLocations::UseWorkingFolder();
}

TEST(ErrorDialog, TurnedOffByTheTestsItShowsNothing) {
  ScopedEnv off("QUILM_NO_ERROR_DIALOG", "1");
  EXPECT_FALSE(ErrorDialog::Show("an error", "Data/AllMeshes.json"));
}

TEST(ErrorDialog, WithNoDisplayItShowsNothingAndGoesOn) {
  // Replaces a "1" that the test run may have set, which would hide the display check behind the
  // switch.
  ScopedEnv on("QUILM_NO_ERROR_DIALOG", "0");
  // A null value unsets the variable. Both this one and WAYLAND_DISPLAY must go, since either
  // could lead to a display that shows the box.
  ScopedEnv display("DISPLAY", nullptr);
  ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  EXPECT_FALSE(ErrorDialog::Show("an error", "Data/AllMeshes.json"));
}

}  // namespace
