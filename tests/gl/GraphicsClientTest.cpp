#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Screenshots.h"
#include "core/EngineException.h"
#include "core/EngineGlobals.h"
#include "gl/GraphicsTestSupport.h"
#include "graphics/GraphicsClient.h"
#include "support/GlmPrint.h"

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
}

// Runs frames until the window has the size, for at most two seconds.
bool SettlesAt(GraphicsClient* client, int width, int height) {
  int w = 0, h = 0;
  for (int i = 0; i < 100; ++i) {
    client->Update(0.0f);
    client->GetWindowSize(w, h);
    if (w == width && h == height) return true;
    SDL_Delay(20);
  }
  ADD_FAILURE() << "the window stayed " << w << " x " << h << ", not " << width << " x " << height;
  return false;
}

Uint32 FullscreenFlags(const GraphicsClient* client) {
  return SDL_GetWindowFlags(client->window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
}

TEST(GraphicsClient, TheWindowResizesAndLeavesFullscreenAtItsLastWindowedSize) {
  GraphicsClient* client = StartGraphics();
  EXPECT_TRUE(SDL_GetWindowFlags(client->window_) & SDL_WINDOW_RESIZABLE);
  // Resized from outside, as a window manager does for a drag.
  ASSERT_NE(GameWindowId(), 0u);
  const std::string drag = "xdotool windowsize " + std::to_string(GameWindowId()) + " 960 540";
  ASSERT_EQ(std::system(drag.c_str()), 0);
  ASSERT_TRUE(SettlesAt(client, 960, 540));
  EXPECT_EQ(client->windowedSize_, glm::ivec2(960, 540));

  // The desktop's own mode: the window covers the 1280 x 720 screen.
  client->SetFullscreen(true);
  EXPECT_TRUE(client->fullscreen_);
  EXPECT_EQ(FullscreenFlags(client), static_cast<Uint32>(SDL_WINDOW_FULLSCREEN_DESKTOP));
  EXPECT_TRUE(SettlesAt(client, 1280, 720));
  EXPECT_EQ(client->windowedSize_, glm::ivec2(960, 540)) << "the fullscreen size is no windowed size";
  client->SetFullscreen(false);
  EXPECT_FALSE(client->fullscreen_);
  EXPECT_EQ(FullscreenFlags(client), 0u);
  EXPECT_TRUE(SettlesAt(client, 960, 540));

  // A size given while fullscreen (Quilm.ini, --window-size) waits for the window.
  client->SetFullscreen(true);
  client->SetWindowedSize({800, 450});
  client->SetWindowedSize({319, 180});
  EXPECT_TRUE(SettlesAt(client, 1280, 720));
  client->SetFullscreen(false);
  EXPECT_TRUE(SettlesAt(client, 800, 450));
  EXPECT_EQ(client->windowedSize_, glm::ivec2(800, 450));
}

}  // namespace
