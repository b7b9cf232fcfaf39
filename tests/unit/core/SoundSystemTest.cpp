/*
 * Drives SoundSystem against a small bank set written to a temporary directory, where each listed
 * name stands for one situation: a one-shot, a loop, a sound that ends by itself, or a name that
 * no bank holds. Sound() starts the system on first use, so a test can rewrite the list beforehand
 * or destroy the instance and get a fresh one. Frame advances the audio by a number of samples and
 * then calls Draw, which is where ended sounds are released and dropped. Failures are provoked
 * with failNext and observed as the code and message of the EngineException.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/EngineException.h"
#include "core/SoundSystem.h"
#include "support/AudioFixture.h"
#include "support/TempDir.h"

namespace {

constexpr int kRate = 8000;
// The same id stands on every line, so the tests depend only on the text behind it. The closing
// space separates the two.
const std::string kGuid = "{01234567-89ab-cdef-0123-456789abcdef} ";

// The code and message an action throws; code 0 when it throws nothing.
std::pair<int, std::string> Thrown(const std::function<void()>& action) {
  try {
    action();
  } catch (const EngineException& e) {
    // Only EngineException is turned into a pair; another exception type would leave the helper
    // and fail the test.
    return {e.code_, e.message_};
  }
  return {0, ""};
}

class SoundSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Missing, Ghost and Orphan are listed here but left out of the bank below, to reach the cases
    // where a name is known and its content is not. Bank A is the reverse: a file in the directory
    // that the list does not mention.
    dir_.Write("GUIDs.txt", kGuid + "bus:/\n" + kGuid + "bank:/B\n" + kGuid + "bus:/Music\n" + kGuid +
                                "bus:/Missing\n" + kGuid + "event:/UI/Blip\n" + kGuid + "event:/Music/Song\n" + kGuid +
                                "event:/Player/PlayerDeath\n" + kGuid + "event:/World/Ghost\n" + kGuid +
                                "event:/World/Loud\n" + kGuid + "parameter:/Mood\n" + kGuid + "parameter:/Orphan\n");
    audio::BankData bank;
    bank.buses = {{"bus:/", "", 1.0f}, {"bus:/Music", "bus:/", 1.0f}};
    // At 8000 samples a second these last 0.05 and 0.125 seconds; the frame counts in the tests
    // are chosen around 400 and 1000.
    bank.samples = {ToneSample("short", 400, kRate), ToneSample("long", 1000, kRate)};
    bank.events.push_back(SimpleEvent("event:/UI/Blip", true, "short", false));
    bank.events.push_back(SimpleEvent("event:/World/Loud", true, "short", false));
    audio::BankEvent song = SimpleEvent("event:/Music/Song", false, "long", true, "bus:/Music");
    song.parameters = {{"parameter:/Mood", 0.0f}};
    bank.events.push_back(song);
    // Neither a one-shot nor repeating: it ends after its 400 samples, yet playOneShot must refuse
    // it.
    bank.events.push_back(SimpleEvent("event:/Player/PlayerDeath", false, "short", false));
    std::filesystem::create_directories(dir_.path() + "/Desktop");
    ASSERT_TRUE(audio::WriteBankFile(dir_.path() + "/Desktop/B.bank", bank));
    // An empty but valid bank, written after B, so that numbering by name can be told from
    // numbering by creation.
    ASSERT_TRUE(audio::WriteBankFile(dir_.path() + "/Desktop/A.bank", audio::BankData{}));
  }

  SoundSystem* Sound() {
    SoundSystem* sound = SoundSystem::GetInstance();
    // Starts only an instance that has no studio yet. After DestroyInstance the next call
    // therefore builds and initializes a new one from the files as they are at that moment.
    if (!sound->studio_) sound->InitializeFrom(dir_.path() + "/GUIDs.txt", dir_.path() + "/Desktop");
    return sound;
  }
  void Frame(int frames) {
    // Converts samples to seconds: Frame(400) is 0.05 seconds, exactly the length of the short
    // sample.
    audio_.Advance(static_cast<double>(frames) / kRate);
    Sound()->Draw();
  }
  // What SoundSystem keeps in its own list, as opposed to Live, which asks the studio. Comparing
  // both shows an instance that was dropped from the list but never released.
  size_t Listed() { return Sound()->activeSounds_.size(); }
  size_t Live() { return Sound()->studio_->instanceCount(); }

  ManualAudio audio_{kRate};
  TempDir dir_{};
};

TEST_F(SoundSystemTest, TheGuidListSortsBusesBanksAndNamesLineByLine) {
  const std::string file = dir_.Write(
      "List.txt", kGuid + "event:/A/First\r\n" + kGuid + "bus:/\r\n" + kGuid + "bank:/Master\n" + kGuid +
                      "event:/Other/First\n" + "{short}\n" + kGuid + "parameter:/Level State\n" + kGuid +
                      "bus:/SFX/Steps\n" + kGuid + "snapshot\n" + kGuid + "b");
  // Taken without Sound(), because initializing would already have parsed the fixture's own list
  // into the maps checked below.
  SoundSystem* sound = SoundSystem::GetInstance();
  const std::vector<std::string> buses = sound->ParseGUIDs(file);
  EXPECT_EQ(buses, (std::vector<std::string>{"bus:/", "bus:/SFX/Steps", "b"}));
  // The last path segment becomes the name, and the first line with a name wins, so
  // event:/Other/First does not replace event:/A/First. A path without a slash is its own name,
  // carriage returns are cut off, and the line holding only {short} adds nothing.
  const std::map<std::string, std::string> expected = {
      {"First", "event:/A/First"}, {"Level State", "parameter:/Level State"}, {"snapshot", "snapshot"}};
  EXPECT_EQ(sound->eventPaths_, expected);
  EXPECT_EQ(sound->listedBanks_, std::vector<std::string>{"Master"});
}

TEST_F(SoundSystemTest, AListedBankWhoseFileIsMissingIsNamedOnceAndItsEventsAreSilent) {
  dir_.Write("GUIDs.txt", kGuid + "bus:/\n" + kGuid + "bank:/A\n" + kGuid + "bank:/B\n" + kGuid + "bank:/Music\n" +
                              kGuid + "event:/UI/Blip\n" + kGuid + "event:/Music/Tune\n");
  // The capture has to surround the first Sound() call, since that is when the banks are loaded
  // and the notice is printed. The exact comparison below also proves that nothing else was said.
  testing::internal::CaptureStderr();
  SoundSystem* sound = Sound();
  const std::string said = testing::internal::GetCapturedStderr();
  const std::string file = dir_.path() + "/Desktop/Music.bank";
  EXPECT_EQ(said, "Initialize: the sound bank file " + file + " is missing (" + dir_.path() +
                      "/GUIDs.txt lists bank:/Music); its sounds stay silent.\n");
  EXPECT_EQ(sound->missingBanks_, std::vector<std::string>{file});
  testing::internal::CaptureStderr();
  EXPECT_EQ(Thrown([&] { sound->startLoop("Tune"); }).first, 0);
  EXPECT_EQ(Thrown([&] { sound->playOneShot("Tune"); }).first, 0);
  // Tune serves as the parameter name too, because setParam throws code 18 for a name that is not
  // in the list and this call must get past that lookup.
  EXPECT_EQ(Thrown([&] { sound->setParam("Tune", "Tune", 1.0f); }).first, 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said once, at start-up";
  EXPECT_EQ(Listed(), 0u);
  sound->playOneShot("Blip");  // the banks that are there still play
  EXPECT_EQ(Listed(), 1u);
}

TEST_F(SoundSystemTest, InitializeNumbersBanksInNameOrderAndKeepsOnlyTheBusesThatResolve) {
  SoundSystem* sound = Sound();
  ASSERT_EQ(sound->banks_.size(), 2u);
  // A gets number 0 although B was written first and only B is listed: the directory's files are
  // loaded, in name order.
  EXPECT_EQ(sound->banks_.at(0).path_, dir_.path() + "/Desktop/A.bank");
  EXPECT_EQ(sound->banks_.at(1).path_, dir_.path() + "/Desktop/B.bank");
  EXPECT_EQ(sound->buses_.size(), 2u);
  EXPECT_NE(sound->GetBus(0), nullptr);
  EXPECT_NE(sound->GetBus(1), nullptr);
  EXPECT_EQ(sound->GetBus(2), nullptr);  // "bus:/Missing" is in no bank
  EXPECT_EQ(sound->GetBus(10), nullptr);
  // Asking for positions that hold no bus must not add entries, as a map's operator[] would.
  EXPECT_EQ(sound->buses_.size(), 2u);
}

TEST_F(SoundSystemTest, AMissingListOrAFileThatIsNoBankStopsStartUp) {
  SoundSystem* sound = SoundSystem::GetInstance();
  EXPECT_EQ(Thrown([&] { sound->InitializeFrom(dir_.path() + "/None.txt", dir_.path() + "/Desktop"); }),
            std::make_pair(17, std::string("ParseGUIDs: failed to open GUIDs.txt!")));
  // Gives the second case a fresh instance instead of the one whose start-up just failed.
  SoundSystem::DestroyInstance();
  // The .txt ending does not exempt the file: it is loaded like the others in the directory and
  // its content is rejected.
  dir_.Write("Desktop/C.txt", "notes");
  sound = SoundSystem::GetInstance();
  EXPECT_EQ(Thrown([&] { sound->InitializeFrom(dir_.path() + "/GUIDs.txt", dir_.path() + "/Desktop"); }),
            std::make_pair(19, "Initialize: FMOD bank did not load correctly. Bank: \"" + dir_.path() +
                                   "/Desktop/C.txt\""));
}

TEST_F(SoundSystemTest, OneShotsPlayUntilTheyEndAndAreThenReleasedAndDropped) {
  Sound()->playOneShot("Blip");
  // A one-shot gets a new instance for each call, so the same name is listed twice.
  Sound()->playOneShot("Blip");
  ASSERT_EQ(Listed(), 2u);
  EXPECT_EQ(Sound()->activeSounds_.front().path_, "event:/UI/Blip");
  EXPECT_EQ(Sound()->activeSounds_.front().name_, "Blip");
  // After 300 of 400 samples both still play; the next 200 carry them past the end and the same
  // frame's Draw removes them.
  Frame(300);
  EXPECT_EQ(Listed(), 2u);
  Frame(200);
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(Live(), 0u);
}

// The player's death is a loop that ends by itself; its caller says so.
TEST_F(SoundSystemTest, OnlyPlayOnceTakesALoopAndItEndsByItself) {
  for (const char* loop : {"Song", "PlayerDeath"}) {
    EXPECT_EQ(Thrown([&] { Sound()->playOneShot(loop); }),
              std::make_pair(6, std::string("Event type should have been one-shot!")));
  }
  EXPECT_EQ(Listed(), 0u);
  Sound()->playOnce("PlayerDeath");
  EXPECT_EQ(Listed(), 1u);
  // 500 samples outlast the 400 of the sound, so no stop call is needed to clear it.
  Frame(500);
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(Live(), 0u);
}

TEST_F(SoundSystemTest, StartLoopTwiceResumesTheOneInstanceAndStopLoopFreesIt) {
  Sound()->startLoop("Song");
  // Refers to the same playing instance as the list entry, so pausing through it is what startLoop
  // has to undo. Later it shows whether the old instance was really freed.
  audio::EventInstance first = Sound()->activeSounds_.front().instance_;
  first.setPaused(true);
  Sound()->startLoop("Song");
  ASSERT_EQ(Listed(), 1u);
  // Starts as true so that the check fails if getPaused writes nothing.
  bool paused = true;
  first.getPaused(&paused);
  EXPECT_FALSE(paused);
  // Five full passes of the 1000-sample tone.
  Frame(5000);
  EXPECT_EQ(Listed(), 1u) << "a loop never ends by itself";

  Sound()->stopLoop("Song");
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(Live(), 0u) << "paused then released: freed at once";
  Sound()->stopLoop("Song");  // not playing: nothing happens
  Sound()->startLoop("Song");
  EXPECT_EQ(Listed(), 1u);
  EXPECT_FALSE(first.isValid());
  EXPECT_TRUE(Sound()->activeSounds_.front().instance_.isValid()) << "a new instance, from the start";

  EXPECT_EQ(Thrown([&] { Sound()->startLoop("Blip"); }),
            std::make_pair(6, std::string("Event type should not have been one-shot!")));
}

TEST_F(SoundSystemTest, NamesMissingFromTheListAreCode18AndStartNothing) {
  // The last entry asks for an unknown parameter while Song is not playing and still throws, so
  // the names are looked up whether or not there is an instance to change.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { Sound()->playOneShot("Nope"); }, "playOneShot: could not to find path to FMOD event!"},
      {[&] { Sound()->startLoop("Nope"); }, "startLoop: could not to find path to FMOD event!"},
      {[&] { Sound()->stopLoop("Nope"); }, "stopLoop: could not to find path to FMOD event!"},
      {[&] { Sound()->setParam("Nope", "Mood", 1.0f); }, "setParam: could not to find path to FMOD event!"},
      {[&] { Sound()->setParam("Song", "Nope", 1.0f); }, "setParam: could not to find path to FMOD param!"},
  };
  for (const auto& [action, message] : cases) {
    EXPECT_EQ(Thrown(action), std::make_pair(18, message + " Name: \"Nope\", not in " + dir_.path() + "/GUIDs.txt"));
    EXPECT_EQ(Listed(), 0u);
  }
}

TEST_F(SoundSystemTest, SetParamReachesOnlyAPlayingInstanceAndNeedsTheParameterOnTheEvent) {
  EXPECT_EQ(Thrown([&] { Sound()->setParam("Song", "Mood", 2.0f); }).first, 0);  // not playing
  Sound()->startLoop("Song");
  Sound()->setParam("Song", "Mood", 2.0f);
  float mood = 0.0f;
  // Reads the instance directly, where the parameter goes by its full path and not by the short
  // name that setParam takes.
  Sound()->activeSounds_.front().instance_.getParameterByName("parameter:/Mood", &mood);
  EXPECT_EQ(mood, 2.0f);
  // Orphan is in the list, so the lookup passes and code 18 does not apply; the event itself lacks
  // the parameter, which is code 10.
  const auto [code, message] = Thrown([&] { Sound()->setParam("Song", "Orphan", 1.0f); });
  EXPECT_EQ(code, 10);
  EXPECT_EQ(message, audio::ErrorString(audio::Result::ParameterNotFound));
}

TEST_F(SoundSystemTest, StopSoundStopsByShortNameAndTheNextDrawDropsIt) {
  Sound()->stopSound("Blip", true);      // not playing
  // Unlike stopLoop, which throws code 18 here, stopSound accepts a name the list does not have.
  Sound()->stopSound("Unlisted", false);  // not even in the list
  Sound()->startLoop("Song");
  Sound()->playOneShot("Loud");
  Sound()->stopSound("Song", false);
  EXPECT_EQ(Listed(), 2u) << "stopped, still listed until the next draw";
  // Ten samples are far less than the 400 of Loud, so only the stopped Song can go in this Draw.
  Frame(10);
  ASSERT_EQ(Listed(), 1u);
  EXPECT_EQ(Sound()->activeSounds_.front().name_, "Loud");
}

TEST_F(SoundSystemTest, FailedCallsThrowTheirCodesWithTheResultText) {
  struct Case {
    const char* what;
    audio::AudioCall call;
    std::function<void()> action;
    int code;
    // Expected count both in the list and in the studio. A one-shot whose start fails is removed
    // again, while a loop stays listed with its instance, hence the single 1.
    size_t listedAfter;
  };
  const Case cases[] = {
      {"getEvent", audio::AudioCall::GetEvent, [&] { Sound()->playOneShot("Blip"); }, 4, 0},
      {"createInstance", audio::AudioCall::CreateInstance, [&] { Sound()->startLoop("Song"); }, 5, 0},
      {"isOneshot", audio::AudioCall::IsOneshot, [&] { Sound()->playOneShot("Blip"); }, 9, 0},
      {"start of a one-shot", audio::AudioCall::Start, [&] { Sound()->playOneShot("Blip"); }, 13, 0},
      {"start of a loop", audio::AudioCall::Start, [&] { Sound()->startLoop("Song"); }, 13, 1},
      {"update", audio::AudioCall::Update, [&] { Sound()->Draw(); }, 8, 0},
  };
  for (const Case& c : cases) {
    SoundSystem::DestroyInstance();
    // Sound() initializes before failNext is armed, so start-up cannot use up the failure meant
    // for the action.
    Sound()->studio_->failNext(c.call, audio::Result::Internal);
    EXPECT_EQ(Thrown(c.action), std::make_pair(c.code, std::string(audio::ErrorString(audio::Result::Internal))))
        << c.what;
    EXPECT_EQ(Listed(), c.listedAfter) << c.what;
    EXPECT_EQ(Live(), c.listedAfter) << c.what << ": a failed start leaves nothing behind";
  }
  SoundSystem::DestroyInstance();
  const auto [code, message] = Thrown([&] { Sound()->playOneShot("Ghost"); });
  EXPECT_EQ(code, 4) << "listed but in no bank";
  // Code 4 also covers a failing getEvent, so the text has to tell them apart: this one names the
  // event path and the bank directory.
  EXPECT_NE(message.find("\"event:/"), std::string::npos) << message;
  EXPECT_NE(message.find("in no bank of " + dir_.path() + "/Desktop"), std::string::npos) << message;
}

TEST_F(SoundSystemTest, StopLoopFailuresKeepTheLoopListed) {
  Sound()->startLoop("Song");
  Sound()->studio_->failNext(audio::AudioCall::SetPaused, audio::Result::Internal);
  EXPECT_EQ(Thrown([&] { Sound()->stopLoop("Song"); }).first, 14);
  EXPECT_EQ(Listed(), 1u);
  // The pause succeeds this time and the release fails. The loop is still listed from the first
  // failure, which is what makes the second attempt possible.
  Sound()->studio_->failNext(audio::AudioCall::Release, audio::Result::Internal);
  EXPECT_EQ(Thrown([&] { Sound()->stopLoop("Song"); }).first, 15);
  EXPECT_EQ(Listed(), 1u);
}

TEST_F(SoundSystemTest, AReleaseFailureEndsTheWalkAndTheRestIsHandledNextFrame) {
  Sound()->playOneShot("Blip");
  Sound()->playOneShot("Loud");
  // Advances the audio alone, as Frame would call Draw before the failure is armed. The 800
  // samples end both sounds.
  audio_.Advance(0.1);
  Sound()->studio_->failNext(audio::AudioCall::Release, audio::Result::Internal);
  EXPECT_EQ(Thrown([&] { Sound()->Draw(); }).first, 15);
  ASSERT_EQ(Listed(), 2u);
  // The failed entry is neither dropped nor skipped: it stays at the front and the next Draw
  // starts with it again.
  EXPECT_EQ(Sound()->activeSounds_.front().name_, "Blip");
  Sound()->Draw();
  EXPECT_EQ(Listed(), 0u);
  EXPECT_EQ(Live(), 0u);
}

TEST_F(SoundSystemTest, InvalidInstancesAreDroppedWithoutARelease) {
  Sound()->startLoop("Song");
  // Number 1 is bank B, which holds Song; unloading it makes the playing instance invalid.
  Sound()->banks_.at(1).bank_.unload();
  // Acts as a tripwire: if Draw released the invalid instance, this failure would surface as code
  // 15 and not as 0.
  Sound()->studio_->failNext(audio::AudioCall::Release, audio::Result::Internal);
  EXPECT_EQ(Thrown([&] { Sound()->Draw(); }).first, 0);
  EXPECT_EQ(Listed(), 0u);
}

}  // namespace
