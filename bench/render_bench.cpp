// The level's real frame: the game is started from the run-time tree with the
// soak's restless player, which passes the splash, the menu and the tutorial;
// 2 s into the level, at the start of a frame, it times the level's own draw
// list (the scenes', the UI's and the effects' calls, the map chunks, the
// objects' sprites, particles, minimap, arrows and cursor, all with the
// textures the loader made): the queuing alone, and the whole frame with the
// clear, the flush through the renderer and the buffer swap. Then it quits.
// With --size WxH it measures at that window size: a fullscreen window of
// another size is made a window of that size first (bench/render_sizes.sh
// runs each size fullscreen on a screen of its own instead, as players have it).
// Run from a copy of the run-time tree, under X (Xvfb):
//   ../../scripts/xvfb.sh ../bench/render_bench [--size 1920x1080]
#include <epoxy/gl.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <streambuf>
#include <string>
#include <vector>

#include "ProcessFigures.h"
#include "RestlessPlayer.h"
#include "ScriptedInput.h"
#include "app/GameRun.h"
#include "core/InputSystem.h"
#include "core/SceneManager.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/GraphicsClient.h"
#include "graphics/passes/RenderPasses.h"
#include "graphics/animation/VFXManager.h"
#include "platform/TickSource.h"
#include "ui/UIManager.h"

namespace {

using Clock = std::chrono::steady_clock;

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

double MsPerFrame(int frames, const std::function<void()>& frame) {
  for (int i = 0; i < 5; ++i) frame();
  const auto start = Clock::now();
  for (int i = 0; i < frames; ++i) frame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count() / frames;
}

// The window's size in pixels.
glm::ivec2 WindowPixels() {
  int w = 0, h = 0;
  GraphicsClient::GetInstance()->GetWindowSize(w, h);
  return {w, h};
}

// What the systems before the graphics client queue in their draw pass, then its passes.
void QueueLevelFrame() {
  SceneManager::GetInstance()->Draw();
  UIManager::GetInstance()->Draw();
  VFXManager::GetInstance()->Draw();
  QueueRenderPasses();
}

void Measure() {
  const glm::ivec2 size = WindowPixels();
  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("window %dx%d, %s; renderer threads: %s\n", size.x, size.y,
              GraphicsClient::GetInstance()->fullscreen_ ? "fullscreen" : "windowed", threads ? threads : "the driver's own");
  QueueLevelFrame();
  std::map<DrawType, size_t> kinds;
  std::map<std::string, size_t> textures;
  for (const DrawCall& call : drawQueue) {
    ++kinds[call.type_];
    ++textures[call.texture_];
  }
  const size_t calls = drawQueue.size();
  drawQueue.clear();
  std::printf("level draw list: %zu calls (%zu full-screen, %zu world sprites, %zu text, %zu screen sprites), "
              "%zu textures\n",
              calls, kinds[kDrawFullScreen], kinds[kDrawWorldSprite], kinds[kDrawText], kinds[kDrawScreenSprite],
              textures.size());
  const double queuing = MsPerFrame(300, [] {
    QueueLevelFrame();
    drawQueue.clear();
  });
  std::printf("render passes: %.3f ms per frame (queuing only)\n", queuing);
  SDL_Window* window = GraphicsClient::GetInstance()->window_;
  const double cpuFrom = CpuSeconds();
  const int frames = 100;
  const double frame = MsPerFrame(frames, [window] {
    glClear(GL_COLOR_BUFFER_BIT);
    QueueLevelFrame();
    FlushDrawCalls();
    SDL_GL_SwapWindow(window);
  });
  const double cpuMs = (CpuSeconds() - cpuFrom) * 1000.0 / (frames + 5);
  std::printf("render frame: %.3f ms per frame, %.1f CPU ms per frame, all threads (queuing, flush on %s, swap)\n",
              frame, cpuMs, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

// Each call of the level's list drawn alone and finished, dearest first: where
// the renderer's time goes.
void MeasureEachCall() {
  QueueLevelFrame();
  std::vector<DrawCall> calls;
  while (!drawQueue.empty()) calls.push_back(PopDrawCall());
  struct Cost {
    double ms, cpuMs;
    const DrawCall* call;
  };
  std::vector<Cost> costs;
  const int reps = 20;
  double total = 0;
  for (const DrawCall& call : calls) {
    glFinish();
    const double cpuFrom = CpuSeconds();
    const double ms = MsPerFrame(reps, [&call] {
      drawQueue.push_back(call);
      FlushDrawCalls();
      glFinish();
    });
    costs.push_back({ms, (CpuSeconds() - cpuFrom) * 1000.0 / (reps + 5), &call});
    total += ms;
  }
  std::sort(costs.begin(), costs.end(), [](const Cost& a, const Cost& b) { return a.ms > b.ms; });
  std::printf("each call alone, finished: %.2f ms in all; the dearest:\n", total);
  for (size_t i = 0; i < costs.size() && i < 12; ++i) {
    const DrawCall& c = *costs[i].call;
    std::printf("  %6.3f ms %6.2f CPU ms  type %d  %-28s scale %.0f x %.0f\n", costs[i].ms, costs[i].cpuMs,
                static_cast<int>(c.type_), c.texture_.c_str(), c.model_[0][0], c.model_[1][1]);
  }
  glClear(GL_COLOR_BUFFER_BIT);
}

// Brings the window to the wanted size before the measuring: answers whether
// it is there and its resize has been seen by a frame or two since.
class SizeWait {
 public:
  explicit SizeWait(std::optional<glm::ivec2> wanted) : wanted_(wanted) {}

  bool Ready(double t) {
    if (!wanted_ || WindowPixels() == *wanted_) {
      if (reachedAt_ < 0) reachedAt_ = t;
      return t - reachedAt_ >= kSettle;
    }
    if (askedAt_ < 0) {
      askedAt_ = t;
      GraphicsClient* client = GraphicsClient::GetInstance();
      if (client->fullscreen_) client->SetFullscreen(false);
      SDL_SetWindowSize(client->window_, wanted_->x, wanted_->y);
    }
    return false;
  }
  // Whether the window has had long enough and is still not the wanted size.
  bool GaveUp(double t) const { return askedAt_ >= 0 && reachedAt_ < 0 && t - askedAt_ > kPatience; }

 private:
  static constexpr double kSettle = 0.5;
  static constexpr double kPatience = 10.0;
  std::optional<glm::ivec2> wanted_;
  double askedAt_ = -1, reachedAt_ = -1;
};

// "--size WxH", or nothing; anything else gives no options.
bool ReadOptions(int argc, char** argv, std::optional<glm::ivec2>& size) {
  if (argc == 1) return true;
  int w = 0, h = 0;
  char end = 0;
  if (argc == 3 && !std::strcmp(argv[1], "--size") && std::sscanf(argv[2], "%dx%d%c", &w, &h, &end) == 2 && w > 0 &&
      h > 0) {
    size = glm::ivec2(w, h);
    return true;
  }
  std::fprintf(stderr, "usage: render_bench [--size WIDTHxHEIGHT]\n");
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<glm::ivec2> size;
  if (!ReadOptions(argc, argv, size)) return 2;
  setenv("QUILM_NO_ERROR_DIALOG", "1", 0);  // nobody is there to close a box
  SizeWait sizeWait(size);
  bool gaveUp = false;
  const Clock::time_point start = Clock::now();
  bool measured = false, quitSent = false;
  std::shared_ptr<ScriptedInput> input;
  std::unique_ptr<RestlessPlayer> player;
  input = std::make_shared<ScriptedInput>([&] {
    const double t = std::chrono::duration<double>(Clock::now() - start).count();
    if (!measured && !gaveUp && player->Scene() == "Game" && t - player->FirstPlay() >= 2.0 &&
        sizeWait.Ready(t)) {
      Measure();
      MeasureEachCall();
      measured = true;
    }
    if (!gaveUp && sizeWait.GaveUp(t)) {
      gaveUp = true;
      const glm::ivec2 now = WindowPixels();
      std::printf("the window could not be made %dx%d: it stays %dx%d\n", size->x, size->y, now.x, now.y);
    }
    if ((measured || gaveUp) && !quitSent) {
      quitSent = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    if (!measured && !gaveUp) player->Act(t);
  });
  player = std::make_unique<RestlessPlayer>(*input, 1);
  InputSystem::GetInstance()->SetSource(input);
  NullBuffer null;
  std::streambuf* out = std::cout.rdbuf(&null);
  SdlTickSource ticks;
  const int status = RunGame(ticks);
  std::cout.rdbuf(out);
  if (!measured && !gaveUp) std::printf("the level was never reached\n");
  return measured && status == 1 ? 0 : 1;
}
