#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/GraphicsClient.h"

namespace {

TEST(GraphicsClient, OpensTheWindowWithoutDepthAndClearsToDeepBlue) {
  GraphicsClient* client = StartGraphics();
  ASSERT_NE(client->window_, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(client->window_), "Quilm");
  int w = 0, h = 0;
  client->GetWindowSize(w, h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  // Nothing is depth tested, so the window carries no depth buffer.
  GLint depthBits = -1;
  glGetIntegerv(GL_DEPTH_BITS, &depthBits);
  EXPECT_EQ(depthBits, 0);

  client->Update(0.0f);
  unsigned char pixel[4] = {};
  glReadPixels(640, 360, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  EXPECT_EQ(pixel[0], 0);
  EXPECT_EQ(pixel[1], 0);
  EXPECT_NEAR(pixel[2], 128, 1);

  // A quit event is the window closing: code 73 with the engine's quit line.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  try {
    client->Update(0.0f);
    FAIL() << "no quit code";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 73);
    EXPECT_EQ(e.message_, "Update: SDL_Quit() has been called! Quitting game.");
  }
  EXPECT_EQ(client->window_, nullptr);
  ShutdownGraphics();
}

void PushWindowEvent(Uint8 kind, Uint32 windowId = 0) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = kind;
  event.window.windowID = windowId;
  SDL_PushEvent(&event);
}

TEST(GraphicsClient, ClosingTheWindowQuitsThoughTheLoadersHiddenWindowLives) {
  GraphicsClient* client = StartGraphics();
  // The loader's context has a hidden window of its own; SDL sends no quit
  // while it lives, so the close of the game's window has to end the game.
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE, SDL_GetWindowID(client->window_) + 1000);
  EXPECT_NO_THROW(client->Update(0.0f));  // some other window's close is no quit
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE, SDL_GetWindowID(client->window_));
  try {
    client->Update(0.0f);
    FAIL() << "no quit code";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 73);
  }
  EXPECT_EQ(client->window_, nullptr);
  ShutdownGraphics();
}

TEST(GraphicsClient, FocusChangesReachThePauseFlagOutsideGameplay) {
  GraphicsClient* client = StartGraphics();
  for (int i = 0; i < 5; ++i) {  // let the window's own mapping and focus events pass
    SDL_Delay(40);
    client->Update(0.0f);
  }
  isPaused = false;
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  client->Update(0.0f);
  EXPECT_TRUE(isPaused);
  PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  client->Update(0.0f);
  EXPECT_FALSE(isPaused);
  ShutdownGraphics();
}

}  // namespace
