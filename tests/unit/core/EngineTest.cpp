/*
 * Runs the engine with fake systems and a fake clock and checks what it calls, in which order, and
 * how it treats errors. The systems and the clock write to one shared journal, so a single
 * comparison covers the order of updates, draws and the wait for the display. A test makes a
 * system fail by setting its throwIn_ and reads the report from the captured stderr. The fixture
 * clears the data and shutdown steps, so only those a test sets are run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"
#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "app/EngineSteps.h"
#include "core/FatalError.h"
#include "support/FakeTicks.h"

namespace {

// Records every call into a shared journal; throws a chosen code from a chosen slot.
class FakeSystem : public ISystem {
 public:
  FakeSystem(std::string name, std::vector<std::string>& journal) : ISystem(std::move(name)), journal_(journal) {}
  void Initialize() override { Log("init"); Maybe("init"); }
  // The call is logged and dt stored before the throw, so a failing call still shows in the
  // journal.
  void Update(float dt) override { Log("update"); lastDt_ = dt; Maybe("update"); }
  void Draw() override { Log("draw"); Maybe("draw"); }

  // The slot that throws: init, update or draw.
  std::string throwIn_;
  int throwCode_ = 1;
  // Starts below zero, a value no expected dt has, so a system that was never updated stands out.
  float lastDt_ = -1.0f;

 private:
  void Log(const std::string& what) { journal_.push_back(name_ + ":" + what); }
  void Maybe(const std::string& slot) {
    if (throwIn_ == slot) throw EngineException(throwCode_, name_ + " failed " + slot);
  }
  std::vector<std::string>& journal_;
};

// The frame clock, noting in the journal where the frame waits for the display.
class JournalTicks : public FakeTicks {
 public:
  explicit JournalTicks(std::vector<std::string>& journal) : journal_(journal) {}
  void AwaitFrameEnd() override { journal_.push_back("wait"); }

 private:
  std::vector<std::string>& journal_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.SetDataSteps({});
    engine_.SetSoundStartup([this] { sound_.Initialize(); });
    engine_.SetShutdownSteps({});
    // Sound is added between the other two, so a test can tell its place in the list from its
    // early start.
    for (FakeSystem* s : {&a_, &sound_, &b_}) engine_.AddSystem(s);
  }

  // Declared first because the clock and the systems below hold references to it.
  std::vector<std::string> journal_;
  JournalTicks ticks_{journal_};
  Engine engine_{ticks_};
  FakeSystem a_{"A", journal_};
  FakeSystem sound_{"Sound System", journal_};
  FakeSystem b_{"B", journal_};
};

TEST_F(EngineTest, SoundIsInitialisedOnceAndFirstThenTheOthersInOrder) {
  engine_.Initialize();
  // Sound appears once: its startup hook has run it, and the pass over the systems must leave it
  // out.
  EXPECT_EQ(journal_, (std::vector<std::string>{"Sound System:init", "A:init", "B:init"}));
}

TEST_F(EngineTest, ADataStepErrorStopsTheGameNamingItsText) {
  std::vector<std::string> ran;
  // About attaches the file name, which must arrive in the FatalError's file_. The second step
  // must not run after the first has failed.
  engine_.SetDataSteps({[&] { ran.push_back("1"); throw EngineException(57, "Data/List.json: step one").About("Data/List.json"); },
                        [&] { ran.push_back("2"); }});
  try {
    engine_.Initialize();
    ADD_FAILURE() << "a damaged list was let through";
  } catch (const FatalError& e) {
    EXPECT_STREQ(e.what(), "Data/List.json: step one");
    EXPECT_EQ(e.file_, "Data/List.json");  // for the player's message box
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(journal_.empty());
}

TEST_F(EngineTest, EachSystemInitialiseIsGuarded) {
  a_.throwIn_ = "init";
  testing::internal::CaptureStderr();
  engine_.Initialize();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "A failed init\n");
  // B comes after A in the list, so its entry shows that the loop went on past the failure.
  EXPECT_EQ(journal_.back(), "B:init");
}

TEST_F(EngineTest, OtherExceptionsFromDataStepsEscape) {
  engine_.SetDataSteps({[] { throw std::runtime_error("bad json"); }});
  // Only an EngineException is turned into a FatalError; other types pass through unchanged.
  EXPECT_THROW(engine_.Initialize(), std::runtime_error);
}

TEST_F(EngineTest, AnErrorThatRecursEveryFrameIsWrittenOnce) {
  b_.throwIn_ = "draw";
  testing::internal::CaptureStderr();
  for (int i = 0; i < 50; ++i) engine_.RunFrame();
  // In frame 51 A fails for the first time and B fails again. Only A's line is added, so a
  // different error in between does not make the old one print again.
  a_.throwIn_ = "update";
  engine_.RunFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "B failed draw\nA failed update\n");
  EXPECT_EQ(engine_.frameCount_, 51u);
}

TEST_F(EngineTest, FramePassesRunInRegistrationOrderThenTheFrameWaitsForTheDisplay) {
  engine_.RunFrame();
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:update", "Sound System:update", "B:update", "A:draw",
                                                "Sound System:draw", "B:draw", "wait"}));
  EXPECT_EQ(engine_.frameCount_, 1u);
}

TEST_F(EngineTest, AFailingSystemIsReportedAndTheRestStillRun) {
  a_.throwIn_ = "update";
  b_.throwIn_ = "draw";
  testing::internal::CaptureStderr();
  engine_.RunFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "A failed update\nB failed draw\n");
  // Seven entries are three updates, three draws and one wait: nothing was skipped.
  EXPECT_EQ(journal_.size(), 7u);
  EXPECT_TRUE(isRunning);
}

TEST_F(EngineTest, QuitCodeEndsTheUpdatePassAndSkipsTheDraw) {
  sound_.throwIn_ = "update";
  // With code 73 in place of the default 1, the error is still written, but B is not updated,
  // nothing draws, the frame does not wait and isRunning is cleared. The frame is counted all the
  // same.
  sound_.throwCode_ = 73;
  testing::internal::CaptureStderr();
  engine_.RunFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sound System failed update\n");
  EXPECT_EQ(journal_, (std::vector<std::string>{"A:update", "Sound System:update"}));
  EXPECT_FALSE(isRunning);
  EXPECT_EQ(engine_.frameCount_, 1u);
}

// A quit action (not an exception) clears the flag: later systems still update, nothing draws.
class QuittingSystem : public FakeSystem {
 public:
  using FakeSystem::FakeSystem;
  void Update(float dt) override {
    // The base class logs first, so the journal shows the update that cleared the flag.
    FakeSystem::Update(dt);
    isRunning = false;
  }
};

TEST_F(EngineTest, QuitActionStillUpdatesTheRestButDrawsNothingAndDoesNotWait) {
  std::vector<std::string> journal;
  QuittingSystem quitter("Q", journal);
  FakeSystem after("Z", journal);
  JournalTicks ticks(journal);  // nor does it wait for the display
  Engine engine(ticks);
  engine.SetDataSteps({});
  engine.SetShutdownSteps({});
  engine.AddSystem(&quitter);
  engine.AddSystem(&after);
  engine.RunFrame();
  EXPECT_EQ(journal, (std::vector<std::string>{"Q:update", "Z:update"}));
}

TEST_F(EngineTest, DtIsClampedAndZeroWhilePausedButUnscaledKeepsRunning) {
  struct Case { double ms; bool paused; float dt; float unscaled; };
  // Steps are capped at 0.03 seconds: 100 ms gives 0.03, 10 ms gives 0.01 and 30 ms is exactly the
  // cap. Pausing zeroes dt but leaves the capped unscaledDt as it was.
  const Case cases[] = {{100, false, 0.03f, 0.03f}, {10, false, 0.01f, 0.01f}, {30, false, 0.03f, 0.03f},
                        {100, true, 0.0f, 0.03f},   {10, true, 0.0f, 0.01f}};
  for (const Case& c : cases) {
    isPaused = c.paused;
    ticks_.Advance(c.ms);
    engine_.RunFrame();
    EXPECT_FLOAT_EQ(a_.lastDt_, c.dt) << c.ms << " ms, paused " << c.paused;
    EXPECT_FLOAT_EQ(unscaledDt, c.unscaled) << c.ms << " ms, paused " << c.paused;
  }
}

TEST_F(EngineTest, ShutdownRunsItsStepsInOrderUnderOneGuard) {
  std::vector<int> ran;
  // One guard covers the whole list, so the throw in step 2 also drops step 3, unlike the systems,
  // which are guarded one by one. The list of systems is emptied even so.
  engine_.SetShutdownSteps({[&] { ran.push_back(1); }, [&] { ran.push_back(2); throw EngineException(9, "scene teardown"); },
                            [&] { ran.push_back(3); }});
  testing::internal::CaptureStderr();
  engine_.Shutdown();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "scene teardown\n");
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(engine_.systems_.empty());
}

}  // namespace

namespace {

TEST(EngineRegistration, TheTenSystemsInTheirFixedOrderAndNames) {
  FakeTicks ticks;
  Engine engine(ticks);
  RegisterSystems(engine);
  std::vector<std::string> names;
  // Updates and draws follow this order, so moving a registration changes what each system sees
  // within a frame.
  for (ISystem* s : engine.systems_) names.push_back(s->name_);
  EXPECT_EQ(names, (std::vector<std::string>{"Input System", "Game Object Manager", "Emitter Manager",
                                             "Scene Manager", "Encounter Manager", "UI Manager", "VFX Manager",
                                             "Animation", "Sound System", "GraphicsClient"}));
}

}  // namespace
