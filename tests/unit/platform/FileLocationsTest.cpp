/*
 * Checks how the game finds its data folder and which paths it gives out for the player's own
 * files. The fixture moves the process into a scratch folder, where the tests lay out a staged
 * tree, an installed prefix or no data at all, and mostly then call Settle with an executable's
 * path. Settle can change the working folder, which the whole process shares, so the order counts:
 * lay out the files, enter the start folder, set the variables, then settle. XdgGameFolder is
 * checked apart, from the environment alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/FileLocations.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder as the working folder, and the staged mode back afterwards.
class FileLocationsTest : public testing::Test {
 protected:
  // The old working folder is read in the initializer list, before the body moves the process away
  // from it.
  FileLocationsTest() : before_(fs::current_path()) { fs::current_path(dir_.path()); }
  // The body of a destructor runs before the members go, so the process has left the scratch
  // folder by the time dir_ is destroyed.
  ~FileLocationsTest() override { fs::current_path(before_); }
  // A prefix with the executable in games/ and the data in share/games/quilm.
  std::string Install(const std::string& prefix) {
    fs::create_directories(prefix + "/games");
    fs::create_directories(prefix + "/share/games/quilm/Data");
    // TempDir::Write takes a path relative to its own folder, so `prefix` has to lie inside dir_.
    dir_.Write(fs::relative(prefix + "/share/games/quilm/Data/AllPaths.json", dir_.path()).string(), "{}");
    // No file is made at this path: Settle works from the name of the executable alone.
    return prefix + "/games/quilm";
  }

  TempDir dir_;
  fs::path before_;
  // Filled by Settle with the folders it tried, which matters when it finds no data.
  std::vector<std::string> searched_;
};

TEST(XdgGameFolder, TakesAnAbsoluteVariableElseTheHomeElseNothing) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string expected;
  };
  // An empty or relative variable counts as unset, so "relative" with HOME=/home/p gives
  // /home/p/.config/quilm. An absolute variable needs no HOME, and with neither usable the result
  // is empty.
  for (const Case& c : {Case{"/x/config", "/home/p", "/x/config/quilm"}, Case{nullptr, "/home/p", "/home/p/.config/quilm"},
                        Case{"", "/home/p", "/home/p/.config/quilm"}, Case{"relative", "/home/p", "/home/p/.config/quilm"},
                        Case{nullptr, nullptr, ""}, Case{nullptr, "", ""}, Case{"/x/config", nullptr, "/x/config/quilm"}}) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(XdgGameFolder("XDG_CONFIG_HOME", ".config"), c.expected)
        << "XDG_CONFIG_HOME=" << (c.xdg ? c.xdg : "(unset)") << " HOME=" << (c.home ? c.home : "(unset)");
  }
}

TEST_F(FileLocationsTest, AStagedTreeIsUsedAsItIs) {
  dir_.Write("Data/AllPaths.json", "{}");
  // A complete install is at hand too, and its executable is passed to Settle, yet the data in the
  // working folder has to win.
  const std::string executable = Install(dir_.path() + "/prefix");
  ASSERT_TRUE(FileLocations::Settle(executable, searched_));
  EXPECT_FALSE(FileLocations::Installed());
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path()));
  EXPECT_EQ(FileLocations::WritePath("Quilm.ini"), "Quilm.ini");
  EXPECT_EQ(FileLocations::ReadPath("Data/AllCredits.json"), "Data/AllCredits.json");
  EXPECT_TRUE(FileLocations::Staged());
  // The shown path is absolute for the player to read, while WritePath keeps the relative name.
  EXPECT_EQ(FileLocations::ShownWritePath("Quilm.ini"), dir_.path() + "/Quilm.ini");
}

TEST_F(FileLocationsTest, AnInstallIsFoundFromTheExecutableUnderAnyPrefix) {
  fs::create_directory(dir_.path() + "/elsewhere");
  // The start folder must hold no data, or it would be taken as a staged tree before the
  // executable's path is tried.
  fs::current_path(dir_.path() + "/elsewhere");
  const std::string executable = Install(dir_.path() + "/some/prefix");
  ScopedEnv config("XDG_CONFIG_HOME", (dir_.path() + "/config").c_str());
  ScopedEnv data("XDG_DATA_HOME", (dir_.path() + "/data").c_str());
  ASSERT_TRUE(FileLocations::Settle(executable, searched_));
  EXPECT_TRUE(FileLocations::Installed());
  // Found one folder up from the executable's: some/prefix/games leads to
  // some/prefix/share/games/quilm.
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path() + "/some/prefix/share/games/quilm"));

  // The player's files go to the XDG folders, made on the way; reading falls
  // back to the shipped file until the player has one.
  EXPECT_EQ(FileLocations::ReadPath("Data/AllCredits.json"), "Data/AllCredits.json");
  EXPECT_EQ(FileLocations::WritePath("Quilm.ini"), dir_.path() + "/config/quilm/Quilm.ini");
  const std::string credits = FileLocations::WritePath("Data/AllCredits.json");
  // The leading "Data/" is dropped, and the credits go to the data home while the settings go to
  // the config home.
  EXPECT_EQ(credits, dir_.path() + "/data/quilm/AllCredits.json");
  EXPECT_TRUE(fs::is_directory(dir_.path() + "/config/quilm"));
  dir_.Write("data/quilm/AllCredits.json", "{}");
  EXPECT_EQ(FileLocations::ReadPath("Data/AllCredits.json"), credits);
}

TEST_F(FileLocationsTest, AnInstallKeepsItsFilesInTheXdgFoldersOrUnderHomeWhenTheyAreUnset) {
  const std::string executable = Install(dir_.path() + "/prefix");
  fs::create_directory(dir_.path() + "/elsewhere");
  struct Case {
    const char* config;
    const char* data;
    std::string settings, credits;
  };
  const std::string home = dir_.path() + "/home";
  const Case cases[] = {
      {"/x/config", "/x/data", "/x/config/quilm/Quilm.ini", "/x/data/quilm/AllCredits.json"},
      {nullptr, nullptr, home + "/.config/quilm/Quilm.ini", home + "/.local/share/quilm/AllCredits.json"},
  };
  for (const Case& c : cases) {
    // A successful Settle leaves the process inside the installed data, which the next round would
    // take for a staged tree. Each round therefore starts again from a folder without data.
    fs::current_path(dir_.path() + "/elsewhere");
    ScopedEnv config("XDG_CONFIG_HOME", c.config);
    ScopedEnv data("XDG_DATA_HOME", c.data);
    ScopedEnv homeVariable("HOME", home.c_str());
    ASSERT_TRUE(FileLocations::Settle(executable, searched_));
    EXPECT_FALSE(FileLocations::Staged());
    EXPECT_EQ(FileLocations::ShownWritePath("Quilm.ini"), c.settings) << (c.config ? c.config : "unset");
    EXPECT_EQ(FileLocations::ShownWritePath("Data/AllCredits.json"), c.credits) << (c.data ? c.data : "unset");
  }
  EXPECT_FALSE(fs::exists(home)) << "naming a folder makes none";
}

TEST_F(FileLocationsTest, NoDataAnywhereNamesTheFoldersLookedIn) {
  fs::create_directories(dir_.path() + "/work");
  fs::current_path(dir_.path() + "/work");
  EXPECT_FALSE(FileLocations::Settle(dir_.path() + "/moved/quilm", searched_));
  // The order is the order of the search: the working folder, the executable's folder, then
  // share/games/quilm beside that folder. For moved/quilm the last one is share/games/quilm
  // directly under the scratch folder.
  EXPECT_EQ(searched_, (std::vector<std::string>{dir_.path() + "/work", dir_.path() + "/moved", dir_.path() + "/share/games/quilm"}));
  EXPECT_EQ(fs::current_path(), fs::path(dir_.path() + "/work"));
  EXPECT_FALSE(FileLocations::Installed());
}

TEST_F(FileLocationsTest, NoHomeKeepsNothingAndSaysSoOnce) {
  // Empty homes stand for a player without any usable folder. Writing then gets an empty path,
  // while reading still gets the shipped name.
  FileLocations::UseHomes("", "");
  testing::internal::CaptureStderr();
  EXPECT_EQ(FileLocations::WritePath("Quilm.ini"), "");
  EXPECT_EQ(FileLocations::WritePath("Data/AllCredits.json"), "");
  EXPECT_EQ(FileLocations::ReadPath("Quilm.ini"), "Quilm.ini");
  const std::string said = testing::internal::GetCapturedStderr();
  // Two writes were refused above, but one newline means one message.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("HOME"), std::string::npos) << said;
}

}  // namespace
