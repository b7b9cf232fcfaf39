/*
 * Checks how LoadSettings and SaveSettings carry volumes, window mode and size, key bindings and
 * the tutorial flag between Quilm.ini and the running game. The values live in process-wide
 * objects, so the fixture's Reset puts them in a known state before each test and again before
 * each row of a table. Load then writes a text to a temporary folder and reads it back, and the
 * small getters show what reached the game. Tests that destroy the sound system must not use Reset
 * or Volume afterwards, since both need real buses.
 */
#include <gtest/gtest.h>

#include "app/Settings.h"
#include "core/InputSystem.h"
#include "core/SoundSystem.h"
#include "core/TutorialProgress.h"
#include "graphics/GraphicsClient.h"
#include "support/AudioFixture.h"
#include "support/GlmPrint.h"
#include "support/TempDir.h"

namespace {

// In the order of the [Controls] lines: Up, Left, Down, Right, Dash, Shoot, Pause.
const std::vector<int> kDefaults = {87, 65, 83, 68, 2, 1, 27};

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before Reset, which sets volumes on the buses. Eleven of them make index 10, the
    // highest used here, exist.
    InitializeSoundWithBuses(dir_.path(), 11);
    Reset();
  }
  void Reset() {
    // Bus 0 takes the master volume, 2 the music, and 4 and 10 both take the effects volume.
    for (int bus : {0, 2, 4, 10}) Sound()->GetBus(bus)->setVolume(1.0f);
    GraphicsClient::GetInstance()->fullscreen_ = true;
    GraphicsClient::GetInstance()->windowedSize_ = {1280, 720};
    // Emptied, not set to the defaults, so that default bindings seen after a load were put there
    // by the load.
    InputSystem::GetInstance()->SetKeyBindings({});
    SetTutorialFinished(false);
  }
  static SoundSystem* Sound() { return SoundSystem::GetInstance(); }
  static float Volume(int bus) {
    // No test expects a negative volume, so a read that fails cannot pass for a good one.
    float volume = -1.0f;
    Sound()->GetBus(bus)->getVolume(&volume);
    return volume;
  }
  static bool Fullscreen() { return GraphicsClient::GetInstance()->fullscreen_; }
  static glm::ivec2 Windowed() { return GraphicsClient::GetInstance()->windowedSize_; }
  static std::vector<int> Bindings() { return InputSystem::GetInstance()->keyBindings_; }
  void Load(const std::string& text) {
    const std::string path = dir_.Write("Quilm.ini", text);
    // The same path serves for reading and for writing, so a rewrite replaces the text just
    // written.
    LoadSettings(path, path);
  }

  ManualAudio audio_;
  TempDir dir_;
};

TEST_F(SettingsTest, WhatIsWrittenReadsBackTheSame) {
  Sound()->GetBus(0)->setVolume(0.5f);
  // A third has no short decimal form, so this shows how many digits are kept.
  Sound()->GetBus(2)->setVolume(1.0f / 3.0f);
  Sound()->GetBus(4)->setVolume(1.75f);
  GraphicsClient::GetInstance()->fullscreen_ = false;
  GraphicsClient::GetInstance()->windowedSize_ = {960, 540};
  InputSystem::GetInstance()->SetKeyBindings({69, 81, 37, 222, 16, 1, 80});
  SetTutorialFinished(true);
  const std::string path = dir_.path() + "/Quilm.ini";
  SaveSettings(path);
  EXPECT_EQ(dir_.Read("Quilm.ini"),
            "[Audio]\nMasterVolume=0.5\nMusicVolume=0.333333\nSfxVolume=1.75\n\n[Window]\nFullscreen=0\nWidth=960\nHeight=540\n\n"
            "[Controls]\nUp=69\nLeft=81\nDown=37\nRight=222\nDash=16\nShoot=1\nPause=80\n\n"
            "[Progress]\nTutorialFinished=1\n");
  // Back to other values, so that those checked below can only have come from the file.
  for (int bus : {0, 2, 4, 10}) Sound()->GetBus(bus)->setVolume(1.0f);
  Reset();
  LoadSettings(path, path);
  EXPECT_FLOAT_EQ(Volume(0), 0.5f);
  // The file holds 0.333333, about 3.3e-7 short of a third, so an exact comparison would fail.
  EXPECT_NEAR(Volume(2), 1.0f / 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(Volume(4), 1.75f);
  // This bus was still at 1 when the file was saved. It gets 1.75 because one SfxVolume line sets
  // both effects buses.
  EXPECT_FLOAT_EQ(Volume(10), 1.75f);
  EXPECT_FALSE(Fullscreen());
  EXPECT_EQ(Windowed(), glm::ivec2(960, 540));
  EXPECT_EQ(Bindings(), (std::vector<int>{69, 81, 37, 222, 16, 1, 80}));
  EXPECT_TRUE(TutorialFinished());
}

// A file from before the flag was kept reads as a tutorial never finished.
TEST_F(SettingsTest, TheTutorialsFlagIsReadFromItsOwnSection) {
  const std::string controls = "[Controls]\nUp=87\nLeft=65\nDown=83\nRight=68\nDash=2\nShoot=1\nPause=27\n\n";
  // Any number but 0 means finished, a space before it is allowed, and a word is no number. The
  // section has exactly one line, so a blank one uses it up and the flag below is not seen.
  const struct {
    const char* what;
    std::string text;
    bool finished;
  } cases[] = {
      {"an older file", controls, false},
      {"finished", controls + "[Progress]\nTutorialFinished=1\n", true},
      {"not finished", "[Progress]\nTutorialFinished=0\n", false},
      {"any other number", "[Progress]\nTutorialFinished= 2\n", true},
      {"no number", "[Progress]\nTutorialFinished=yes\n", false},
      {"outside its section", "[Window]\nTutorialFinished=1\n", false},
      {"its one line is the next", "[Progress]\n\nTutorialFinished=1\n", false},
  };
  for (const auto& c : cases) {
    Reset();
    Load(c.text);
    EXPECT_EQ(TutorialFinished(), c.finished) << c.what;
    // Holds for the rows without a [Controls] section too, since a load fills in the bindings that
    // Reset emptied.
    EXPECT_EQ(Bindings(), kDefaults) << c.what;
  }
}

// A settings text and the state expected after loading it over the values of Reset.
struct Case {
  const char* what;
  std::string text;
  bool fullscreen;
  std::vector<int> bindings;
  float master, music, sfx;
  glm::ivec2 windowed = {1280, 720};
};

TEST_F(SettingsTest, LinesAreReadByTheirFixedCountsAndBadValuesAreSkipped) {
  // Index 6 is Pause and index 0 is Up, the two that differ from the defaults in the row with
  // shuffled controls. That row shows that lines are matched by name, not by position.
  std::vector<int> pauseFirst = kDefaults;
  pauseFirst[6] = 80;
  pauseFirst[0] = 73;
  // A header claims a fixed number of lines: three for [Audio] and [Window], seven for [Controls].
  // A header among them is lost, as when [Controls] is the second line after [Window], and Up=73
  // is lost with it. As the last of them it still opens its section: after [Window],
  // "Fullscreen=0" and a blank line, [Controls] comes third and Up=73 is read. A bad value leaves
  // its own setting alone, so Width=960 with Height=179 gives 960 x 720.
  const Case cases[] = {
      {"no file content", "", true, kDefaults, 1, 1, 1},
      {"Fullscreen 0", "[Window]\nFullscreen=0\n", false, kDefaults, 1, 1, 1},
      {"Fullscreen 00", "[Window]\nFullscreen=00\n", true, kDefaults, 1, 1, 1},
      {"Fullscreen false", "[Window]\nFullscreen=false\n", true, kDefaults, 1, 1, 1},
      {"Fullscreen empty", "[Window]\nFullscreen=\n", true, kDefaults, 1, 1, 1},
      {"Fullscreen alone", "[Window]\nFullscreen\n", true, kDefaults, 1, 1, 1},
      {"window line unknown", "[Window]\nWindowed=0\n", true, kDefaults, 1, 1, 1},
      {"sfx to both buses", "[Audio]\nSfxVolume=0.25\n\n\n", true, kDefaults, 1, 1, 0.25f},
      {"controls in another order",
       "[Controls]\nPause=80\nRight=68\nDown=83\nUp=73\nLeft=65\nShoot=1\nDash=2\n", true, pauseFirst, 1, 1, 1},
      {"five control lines swallow the audio header",
       "[Controls]\nUp=1\nLeft=2\nDown=3\nRight=4\nDash=5\n[Audio]\nMasterVolume=0.1\nMusicVolume=0.2\nSfxVolume=0.3\n",
       true, {1, 2, 3, 4, 5, 1, 27}, 1, 1, 1},
      {"letters, spaces and trailing text", "[Controls]\nUp=abc\nLeft= 69\nDown=70x\nRight=\nDash\nShoot=+7\nPause=-9\n",
       true, {87, 69, 70, 68, 2, 7, 27}, 1, 1, 1},
      {"a binding beyond 32 bits", "[Controls]\nUp=99999999999\n", true, kDefaults, 1, 1, 1},
      {"volume with a word after it", "[Audio]\nMasterVolume=0.5 loud\nMusicVolume=.75\nSfxVolume=2\n", true,
       kDefaults, 0.5f, 0.75f, 2.0f},
      {"volumes the buses refuse", "[Audio]\nMasterVolume=nan\nMusicVolume=-1\nSfxVolume=inf\n", true, kDefaults, 1,
       1, 1},
      {"a volume beyond the float range", "[Audio]\nMasterVolume=1e39\nMusicVolume=abc\nSfxVolume=\n", true,
       kDefaults, 1, 1, 1},
      {"a later key wins", "[Audio]\nMusicVolume=0.5\nMusicVolume=0.25\n\n", true, kDefaults, 1, 0.25f, 1},
      {"headers chain through consumed lines", "[Audio]\nMasterVolume=0.5\n\n[Window]\nFullscreen=0\n", false,
       kDefaults, 0.5f, 1, 1},
      {"windows line ends", "[Audio]\r\nMusicVolume=0.5\r\n\r\n\r\n[Window]\r\nFullscreen=0\r\n", false, kDefaults,
       1, 0.5f, 1},
      {"a truncated file", "[Controls]\nUp=10\nLeft=11", true, {10, 11, 83, 68, 2, 1, 27}, 1, 1, 1},
      {"the windowed size", "[Window]\nFullscreen=0\nWidth=960\nHeight=540\n", false, kDefaults, 1, 1, 1, {960, 540}},
      {"window lines in another order", "[Window]\nHeight=540\nFullscreen=1\nWidth=960\n", true, kDefaults, 1, 1, 1,
       {960, 540}},
      {"the smallest and largest sides", "[Window]\nWidth=16384\nHeight=180\n", true, kDefaults, 1, 1, 1,
       {16384, 180}},
      {"a side with text after its number", "[Window]\nWidth=960px\nHeight= 540\n", true, kDefaults, 1, 1, 1,
       {960, 540}},
      {"sides out of bounds or no number", "[Window]\nWidth=319\nHeight=16385\n\n[Window]\nWidth=-960\nHeight=0\n\n"
       "[Window]\nWidth=99999999999\nHeight=abc\nFullscreen=0\n", false, kDefaults, 1, 1, 1},
      {"one good side", "[Window]\nWidth=960\nHeight=179\n", true, kDefaults, 1, 1, 1, {960, 720}},
      {"a one-line window section of an older file", "[Window]\nFullscreen=0\n\n[Controls]\nUp=73\n", false,
       {73, 65, 83, 68, 2, 1, 27}, 1, 1, 1},
      {"three window lines swallow the next header", "[Window]\nFullscreen=0\n[Controls]\nUp=73\n", false,
       kDefaults, 1, 1, 1},
  };
  for (const Case& c : cases) {
    // Without this a row would see what the row before it loaded, and a skipped value could look
    // like a read one.
    Reset();
    Load(c.text);
    EXPECT_EQ(Fullscreen(), c.fullscreen) << c.what;
    EXPECT_EQ(Bindings(), c.bindings) << c.what;
    EXPECT_FLOAT_EQ(Volume(0), c.master) << c.what;
    EXPECT_FLOAT_EQ(Volume(2), c.music) << c.what;
    EXPECT_FLOAT_EQ(Volume(4), c.sfx) << c.what;
    EXPECT_FLOAT_EQ(Volume(10), c.sfx) << c.what;
    EXPECT_EQ(Windowed(), c.windowed) << c.what;
  }
}

// Codes from 1 to 255 name a key. Those outside, here -1, 999, 0, 256 and -999999, are replaced
// one by one, while the good Shoot and Pause stay.
TEST_F(SettingsTest, KeyCodesThatNameNoKeyGetTheDefaultAndTheFileIsRewritten) {
  Load("[Audio]\nMasterVolume=0.5\n\n\n[Controls]\nUp=-1\nLeft=999\nDown=0\nRight=256\nDash=-999999\nShoot=1\n"
       "Pause=80\n");
  EXPECT_EQ(Bindings(), (std::vector<int>{87, 65, 83, 68, 2, 1, 80}));
  // The rewrite is a full save, so sections the file never had appear with the game's current
  // values, next to the volume of 0.5 just read.
  EXPECT_EQ(dir_.Read("Quilm.ini"),
            "[Audio]\nMasterVolume=0.5\nMusicVolume=1\nSfxVolume=1\n\n[Window]\nFullscreen=1\nWidth=1280\nHeight=720\n\n"
            "[Controls]\nUp=87\nLeft=65\nDown=83\nRight=68\nDash=2\nShoot=1\nPause=80\n\n"
            "[Progress]\nTutorialFinished=0\n");
  // Holds both ends of the range. Five controls are missing and get their defaults, but that alone
  // does not cause a rewrite.
  const std::string good = "[Controls]\nUp=1\nLeft=255\n";
  Load(good);
  EXPECT_EQ(dir_.Read("Quilm.ini"), good) << "a file with every code naming a key is left as it is";
}

TEST_F(SettingsTest, TheRewriteGoesWhereSettingsAreWrittenNotWhereTheyWereRead) {
  // Installed, a file read from the data folder is the install's, never the player's to overwrite.
  const std::string shipped = "[Controls]\nUp=999\n";
  const std::string read = dir_.Write("install/Quilm.ini", shipped);
  // The first path is read and the second is written. The bad code 999 forces a rewrite, which
  // must land in the second.
  LoadSettings(read, dir_.path() + "/Quilm.ini");
  EXPECT_EQ(dir_.Read("install/Quilm.ini"), shipped);
  EXPECT_NE(dir_.Read("Quilm.ini").find("\nUp=87\n"), std::string::npos) << dir_.Read("Quilm.ini");
  LoadSettings(read, "");  // no home to write to: nothing is written
  EXPECT_EQ(dir_.Read("install/Quilm.ini"), shipped);
}

TEST_F(SettingsTest, AMissingFileAppliesTheDefaultBindingsOnly) {
  // Differs from the 1 set by Reset, so a load that put volumes back to a default would be
  // noticed.
  Sound()->GetBus(2)->setVolume(0.4f);
  LoadSettings(dir_.path() + "/absent.ini", dir_.path() + "/absent.ini");
  EXPECT_EQ(Bindings(), kDefaults);
  EXPECT_FLOAT_EQ(Volume(2), 0.4f);
  EXPECT_TRUE(Fullscreen());
  std::vector<int> list = {5};
  // The defaults are added behind what the list already holds, so a caller that wants just the
  // seven must pass an empty list.
  DefaultControls(list);
  EXPECT_EQ(list, (std::vector<int>{5, 87, 65, 83, 68, 2, 1, 27}));
}

// Neither missing buses nor a folder that does not exist may stop the game.
TEST_F(SettingsTest, SavingWithoutBusesWritesVolumeOneAndAnUnwritablePathWritesNothing) {
  SoundSystem::DestroyInstance();  // a sound system with no buses at all
  InputSystem::GetInstance()->SetKeyBindings(kDefaults);
  SaveSettings(dir_.path() + "/Quilm.ini");
  // The first 50 characters are exactly the [Audio] section with its blank line.
  EXPECT_EQ(dir_.Read("Quilm.ini").substr(0, 50), "[Audio]\nMasterVolume=1\nMusicVolume=1\nSfxVolume=1\n\n");
  LoadSettings(dir_.path() + "/Quilm.ini", dir_.path() + "/Quilm.ini");  // and reading skips the buses that are not there
  EXPECT_EQ(Bindings(), kDefaults);
  // One capture spans both saves, so the exact comparison below fails if the second one repeats
  // the message.
  testing::internal::CaptureStderr();
  SaveSettings(dir_.path() + "/no/such/folder/Quilm.ini");
  SaveSettings(dir_.path() + "/no/such/folder/Quilm.ini");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(dir_.Read("no/such/folder/Quilm.ini"), "");
  EXPECT_EQ(said, "Could not save the settings to " + dir_.path() +
                      "/no/such/folder/Quilm.ini (is the folder read-only?); they were not kept.\n")
      << "said once, and the game goes on";
}

// With no bus to ask, a save falls back on the volume last read from the file, and on 1 where the
// file gave no number. Otherwise starting once with damaged sound data would wipe the player's
// volumes.
TEST_F(SettingsTest, ABusTheGameCannotFindKeepsTheVolumeTheFileGave) {
  SoundSystem::DestroyInstance();  // as with a GUIDs.txt whose bus lines are damaged
  Load("[Audio]\nMasterVolume=0.3\nMusicVolume=0.6\nSfxVolume=abc\n");
  SaveSettings(dir_.path() + "/Quilm.ini");
  EXPECT_EQ(dir_.Read("Quilm.ini").substr(0, 54), "[Audio]\nMasterVolume=0.3\nMusicVolume=0.6\nSfxVolume=1\n\n");
  // 2.5 is turned down like the two that are not finite, so the 0.3 and 0.6 from the first load
  // survive.
  Load("[Audio]\nMasterVolume=nan\nMusicVolume=2.5\nSfxVolume=-inf\n");  // never kept for a later save
  SaveSettings(dir_.path() + "/Quilm.ini");
  EXPECT_EQ(dir_.Read("Quilm.ini").substr(0, 54), "[Audio]\nMasterVolume=0.3\nMusicVolume=0.6\nSfxVolume=1\n\n");
}

}  // namespace
