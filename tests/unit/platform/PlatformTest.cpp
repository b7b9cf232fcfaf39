/*
 * Checks the small platform helpers: random numbers, folder listings, line reading, replacing a
 * file as a whole, and switching the accessibility hot keys. The file tests work in a TempDir of
 * their own. Random and SystemParameters hold state that is reached without an object, so their
 * tests first set a known seed or known records and count writes as a difference.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/AccessibilityShortcuts.h"
#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "platform/Random.h"
#include "platform/SystemParameters.h"
#include "support/TempDir.h"

namespace {

TEST(Random, StaysInRangeAndReplaysForASeed) {
  Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    const int n = Random::Next();
    ASSERT_GE(n, 0);
    ASSERT_LE(n, Random::kMax);
    first.push_back(n);
  }
  // The seed alone fixes the sequence, so seeding again has to bring back all 1000 numbers in
  // order.
  Random::Seed(42);
  for (int n : first) ASSERT_EQ(Random::Next(), n);
}

TEST(FileSystem, ListingIsSortedAndHoldsRegularFilesOnly) {
  TempDir dir;
  // The capital Z sorts before a because names compare by character code, not by alphabet. The
  // hidden file, the "~" file and the ".bak" file are left out of the listing.
  for (const char* name : {"b.json", "a.json", "Z.json", ".hidden", "c.json~", "d.json.bak"}) dir.Write(name, "{}");
  std::filesystem::create_directory(dir.path() + "/folder");
  EXPECT_EQ(ListRegularFiles(dir.path()),
            (std::vector<std::string>{dir.path() + "/Z.json", dir.path() + "/a.json", dir.path() + "/b.json"}));
  EXPECT_EQ(ListSubfolders(dir.path()), (std::vector<std::string>{dir.path() + "/folder"}));
  // A slash at the end of the folder must not show up doubled in the results.
  EXPECT_EQ(ListSubfolders(dir.path() + "/"), (std::vector<std::string>{dir.path() + "/folder"}));
  EXPECT_TRUE(ListRegularFiles(dir.path() + "/missing").empty());
}

TEST(FileSystem, ReadLinesDropsOneCarriageReturn) {
  TempDir dir;
  std::vector<std::string> lines;
  // "A=1\r\r\n" loses its newline and one carriage return, which leaves "A=1\r". The last line
  // counts although no newline ends it.
  ASSERT_TRUE(ReadLines(dir.Write("t.txt", "[Audio]\r\nA=1\r\r\nlast"), lines));
  EXPECT_EQ(lines, (std::vector<std::string>{"[Audio]", "A=1\r", "last"}));
  EXPECT_FALSE(ReadLines(dir.path() + "/missing.txt", lines));
  EXPECT_EQ(FileStem("Assets/Environment/Backgrounds/Overworld1/Chunk_10.png"), "Chunk_10");
}

TEST(AtomicFile, ReplacesTheFileAndLeavesNoTemporary) {
  TempDir dir;
  const std::string path = dir.Write("Quilm.ini", "old");
  ASSERT_TRUE(WriteFileAtomically(path, "new contents"));
  EXPECT_EQ(dir.Read("Quilm.ini"), "new contents");
  EXPECT_EQ(ListRegularFiles(dir.path()).size(), 1u);
  // A missing folder is not made on the way; the write fails.
  EXPECT_FALSE(WriteFileAtomically(dir.path() + "/no/such/folder/file", "x"));
  // A rename that fails (a folder where the file should be) leaves the old one and no temporary behind.
  dir.Write("Taken/inside.txt", "kept");
  const std::string taken = dir.path() + "/Taken";
  EXPECT_FALSE(WriteFileAtomically(taken, "x"));
  EXPECT_FALSE(std::filesystem::exists(AtomicTemporaryPath(taken)));
  EXPECT_EQ(dir.Read("Taken/inside.txt"), "kept");
}

TEST(Accessibility, HotKeysOffOnlyForFeaturesThatAreOffAndRestoredUnchanged) {
  StickyKeysRecord sticky;
  sticky.dwFlags = 0x1 | 0x4 | 0x8 | 0x40;  // on: left alone
  ToggleKeysRecord toggle;
  toggle.dwFlags = 0x4 | 0x8 | 0x20;        // off: hot key bits cleared
  FilterKeysRecord filter;
  filter.dwFlags = 0x8;
  filter.iWaitMSec = 300;
  SystemParameters::SetStickyKeys(sticky);
  SystemParameters::SetToggleKeys(toggle);
  SystemParameters::SetFilterKeys(filter);
  // The three calls above are writes too, so the count starts after them.
  const int writesBefore = SystemParameters::WriteCount();

  // Has to come before the hot keys are switched off, since switching them on again brings back
  // what was saved here.
  SaveAccessibilitySettings();
  SetAccessibilityShortcuts(false);
  EXPECT_EQ(SystemParameters::WriteCount() - writesBefore, 2);  // sticky keys not touched
  EXPECT_EQ(SystemParameters::GetStickyKeys().dwFlags, sticky.dwFlags);
  // 0x4 | 0x8 | 0x20 is 0x2C; with the bits 0x4 and 0x8 cleared, 0x20 is left.
  EXPECT_EQ(SystemParameters::GetToggleKeys().dwFlags, 0x20u);
  EXPECT_EQ(SystemParameters::GetFilterKeys().dwFlags, 0u);
  EXPECT_EQ(SystemParameters::GetFilterKeys().iWaitMSec, 300u);

  SetAccessibilityShortcuts(true);
  EXPECT_EQ(SystemParameters::GetStickyKeys().dwFlags, sticky.dwFlags);
  EXPECT_EQ(SystemParameters::GetToggleKeys().dwFlags, toggle.dwFlags);
  EXPECT_EQ(SystemParameters::GetFilterKeys().dwFlags, filter.dwFlags);
}

}  // namespace
