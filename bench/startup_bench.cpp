// Start-up: the real game from its first line to "Menu Initialize", with the
// splash skipped at its first frame (the space bar), as a hurried player would.
// Beside it, what the loading screen's own fades allow: "Loading Initialize"
// plus its 1-s fade-in and its 2-s fade-out. Also prints when the texture
// loader's last "loading texture:" line came and the peak resident memory.
// Run from a copy of the run-time tree, under X (Xvfb):
//   ../../scripts/xvfb.sh ../bench/startup_bench
#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>

#include "GameView.h"
#include "ProcessFigures.h"
#include "ScriptedInput.h"
#include "app/GameRun.h"
#include "core/InputSystem.h"
#include "platform/TickSource.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kStart = Clock::now();

double Now() { return std::chrono::duration<double>(Clock::now() - kStart).count(); }

// Swallows the game's standard output, noting when the lines that matter came.
// The loader thread writes beside the main thread, hence the lock.
class LineClock : public std::streambuf {
 public:
  double loadingAt_ = -1, menuAt_ = -1, lastTextureAt_ = -1;
  long textureLines_ = 0;

 protected:
  int overflow(int c) override {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    const char ch = static_cast<char>(c);
    xsputn(&ch, 1);
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    std::lock_guard<std::mutex> lock(mutex_);
    for (std::streamsize i = 0; i < n; ++i) {
      if (s[i] != '\n') {
        line_ += s[i];
        continue;
      }
      Note(line_);
      line_.clear();
    }
    return n;
  }

 private:
  void Note(const std::string& line) {
    if (line.rfind("loading texture: ", 0) == 0) {
      ++textureLines_;
      lastTextureAt_ = Now();
    } else if (line == "Loading Initialize" && loadingAt_ < 0) {
      loadingAt_ = Now();
    } else if (line == "Menu Initialize" && menuAt_ < 0) {
      menuAt_ = Now();
    }
  }

  std::mutex mutex_;
  std::string line_;
};

}  // namespace

int main() {
  setenv("QUILM_NO_ERROR_DIALOG", "1", 0);  // nobody is there to close a box
  LineClock lines;
  std::streambuf* out = std::cout.rdbuf(&lines);
  bool skipped = false, quitSent = false;
  std::shared_ptr<ScriptedInput> input;
  input = std::make_shared<ScriptedInput>([&] {
    if (!skipped && GameView::TopScene() == "Splash") {
      input->Tap(32);
      skipped = true;
    }
    if (lines.menuAt_ >= 0 && !quitSent) {
      quitSent = true;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
  });
  InputSystem::GetInstance()->SetSource(input);
  SdlTickSource ticks;
  const int status = RunGame(ticks);
  std::cout.rdbuf(out);

  const double allowed = lines.loadingAt_ + 1.0 + 2.0;
  std::printf("start to \"Loading Initialize\": %.3f s\n", lines.loadingAt_);
  std::printf("last \"loading texture:\" line (%ld lines): %.3f s\n", lines.textureLines_, lines.lastTextureAt_);
  std::printf("start to \"Menu Initialize\": %.3f s\n", lines.menuAt_);
  std::printf("the loading screen's fades allow: %.3f s\n", allowed);
  std::printf("menu after the fades allow: %+.3f s (goal: at most +0.3 s)\n", lines.menuAt_ - allowed);
  std::printf("peak resident memory: %.1f MiB\n", PeakResidentMiB());
  std::printf("game exit status %d\n", status);
  return lines.menuAt_ >= 0 && status == 1 ? 0 : 1;
}
