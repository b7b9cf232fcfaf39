// The real SDL controller path with virtual pads: no hardware needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/SdlGamepads.h"
#include "platform/SdlVirtualPad.h"

namespace {

// Changes made to a virtual pad become SDL events when SDL is pumped. Pump passes those to pads_,
// and Sample pumps first and then reads the state of the pad that drives.
class SdlGamepadsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER), 0); }
  // Virtual pads declared in a test's body are already destroyed here, while SDL was still up.
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER); }
  // Pumps SDL and hands its events to the pads, as the input source's event watch does.
  void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) pads_.Handle(event);
  }
  PadState Sample() {
    Pump();
    PadState state;
    pads_.Sample(state);
    return state;
  }

  SdlGamepads pads_;
};

TEST_F(SdlGamepadsTest, APadPluggedInLaterDrivesWithItsButtonsSticksAndTriggers) {
  pads_.Start();
  EXPECT_FALSE(Sample().connected);
  SdlVirtualPad pad;
  ASSERT_TRUE(pad.Plug()) << SDL_GetError();
  EXPECT_TRUE(Sample().connected);
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -1.0f);
  pad.SetAxis(SDL_CONTROLLER_AXIS_RIGHTY, 0.5f);
  pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
  const PadState s = Sample();
  ASSERT_TRUE(s.connected);
  EXPECT_TRUE(s.Down(PadButton::A));
  EXPECT_FALSE(s.Down(PadButton::B));
  // SDL keeps an axis as a 16-bit integer, so 0.5 cannot come back exactly. One step is about
  // 0.00003, well inside the tolerance.
  EXPECT_NEAR(s.leftX, -1.0f, 1e-3f);
  EXPECT_NEAR(s.rightY, 0.5f, 1e-3f);
  EXPECT_NEAR(s.rightTrigger, 1.0f, 1e-3f);
  EXPECT_NEAR(s.leftTrigger, 0.0f, 1e-3f) << "a trigger at rest reads 0";
  pad.Unplug();
  const PadState gone = Sample();
  EXPECT_FALSE(gone.connected);
  EXPECT_EQ(gone.unplugs, 1u);
}

TEST_F(SdlGamepadsTest, AButtonPressedAndReleasedBetweenTwoSamplesReadsDownOnce) {
  pads_.Start();
  SdlVirtualPad pad;
  ASSERT_TRUE(pad.Plug()) << SDL_GetError();
  ASSERT_TRUE(Sample().connected);
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
  // Lets the press reach the pads as an event of its own before the release follows.
  Pump();
  pad.SetButton(SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_TRUE(Sample().Down(PadButton::A)) << "the tap between the samples";
  // A tap is held for one sample only; a second one finds the button up.
  EXPECT_FALSE(Sample().Down(PadButton::A)) << "and up again at the next";
  // A tap on a pad that is not driving is not the driving pad's.
  SdlVirtualPad other;
  ASSERT_TRUE(other.Plug()) << SDL_GetError();
  // Takes in the arrival of the second pad, which does not make it the driver.
  Sample();
  pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  Pump();
  pad.SetButton(SDL_CONTROLLER_BUTTON_B, false);
  Pump();
  // This press is still waiting when Sample pumps, so the handover comes before the state is read,
  // and the tap of B kept for the first pad is dropped.
  other.SetButton(SDL_CONTROLLER_BUTTON_X, true);
  const PadState s = Sample();
  EXPECT_TRUE(s.Down(PadButton::X));
  EXPECT_FALSE(s.Down(PadButton::B)) << "the other pad took over before the sample";
}

TEST_F(SdlGamepadsTest, ThePadUsedLastDrivesAndAnIdlePadGoingChangesNothing) {
  SdlVirtualPad first, second;
  ASSERT_TRUE(first.Plug()) << SDL_GetError();
  pads_.Start();  // a pad already there at start-up is opened too
  ASSERT_TRUE(second.Plug()) << SDL_GetError();
  first.SetButton(SDL_CONTROLLER_BUTTON_X, true);
  EXPECT_TRUE(Sample().Down(PadButton::X)) << "the first pad drives";
  second.SetButton(SDL_CONTROLLER_BUTTON_Y, true);
  PadState s = Sample();
  EXPECT_TRUE(s.Down(PadButton::Y)) << "pressing the second hands it over";
  // X is still held on the first pad, but only the buttons of the driving pad are read.
  EXPECT_FALSE(s.Down(PadButton::X));
  first.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.1f);  // a twitch of a resting stick
  EXPECT_TRUE(Sample().Down(PadButton::Y));
  first.Unplug();
  s = Sample();
  EXPECT_TRUE(s.connected);
  // Only the loss of the driving pad counts as an unplug, so the count stays at 0 here and is 1
  // once the second pad goes too.
  EXPECT_EQ(s.unplugs, 0u) << "the pad that went was not driving";
  second.Unplug();
  EXPECT_EQ(Sample().unplugs, 1u);
}

TEST_F(SdlGamepadsTest, APadPluggedInLaterDoesNotTakeOverAndTheOneLeftDoesWhenTheDriverGoes) {
  SdlVirtualPad first, second;
  pads_.Start();
  ASSERT_TRUE(first.Plug()) << SDL_GetError();
  first.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0.2f);  // a lean below the use threshold tells the pads apart
  EXPECT_NEAR(Sample().leftX, 0.2f, 1e-3f);
  ASSERT_TRUE(second.Plug()) << SDL_GetError();
  // The two pads lean in opposite directions, so the sign of leftX shows which one drives.
  second.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, -0.2f);
  EXPECT_NEAR(Sample().leftX, 0.2f, 1e-3f) << "plugged in later and not used, the second pad does not drive";
  second.SetButton(SDL_CONTROLLER_BUTTON_B, true);
  EXPECT_NEAR(Sample().leftX, -0.2f, 1e-3f) << "used, it does";
  second.Unplug();
  const PadState s = Sample();
  EXPECT_TRUE(s.connected) << "the pad left takes over";
  EXPECT_NEAR(s.leftX, 0.2f, 1e-3f);
  // The loss of the driver is counted even though another pad takes over at once and `connected`
  // stays true.
  EXPECT_EQ(s.unplugs, 1u);
}

}  // namespace
