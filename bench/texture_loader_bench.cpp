// Loads the game's texture list through the background loader and, beside it,
// decodes the same files with bare stb_image on one thread; prints both times
// and their ratio (the loader decodes on a pool of workers ahead of its
// uploads). Run under X (Xvfb) from the run-time tree:
//   cd build/run && ../../scripts/xvfb.sh ../bench/texture_loader_bench [RUN_DIR]
// With no art in the tree's "Data/AllTextures.json", it generates a comparable
// set of PNGs in a temp folder first.
#include <epoxy/gl.h>
#include <SDL2/SDL.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "core/EngineException.h"
#include "graphics/GraphicsClient.h"
#include "graphics/textures/TextureInfo.h"
#include "graphics/textures/TextureManager.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};

// Painted-looking content: soft colour fields with fine grain, so the PNGs
// compress about as well as real art (neither flat nor pure noise).
void WriteArt(const std::string& path, int w, int h, unsigned seed) {
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      unsigned n = (x * 73856093u) ^ (y * 19349663u) ^ (seed * 83492791u);
      n = (n ^ (n >> 13)) * 1274126177u;
      const float fx = x / 97.0f + seed, fy = y / 61.0f;
      unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      p[0] = static_cast<unsigned char>(90 + 60 * std::sin(fx) + (n & 7));
      p[1] = static_cast<unsigned char>(120 + 70 * std::sin(fy + fx * 0.3f) + ((n >> 3) & 7));
      p[2] = static_cast<unsigned char>(70 + 40 * std::cos(fy * 0.7f) + ((n >> 6) & 7));
      p[3] = (seed % 3 == 0) ? 255 : static_cast<unsigned char>(std::clamp(128 + 160 * std::sin(fx * fy * 0.01f), 0.0f, 255.0f));
    }
  }
  stbi_write_png(path.c_str(), w, h, 4, px.data(), w * 4);
}

std::vector<TextureInfo> GenerateSet(const fs::path& dir) {
  struct Kind {
    const char* prefix;
    int count, w, h;
  };
  const Kind kinds[] = {{"chunk", 24, 1024, 1024}, {"sheet", 60, 1024, 512}, {"sprite", 120, 256, 256}};
  std::vector<TextureInfo> list;
  std::vector<std::pair<TextureInfo, Kind>> jobs;
  for (const Kind& k : kinds) {
    for (int i = 0; i < k.count; ++i) {
      const std::string name = std::string(k.prefix) + std::to_string(i);
      TextureInfo info{name, (dir / (name + ".png")).string(), 1, 1};
      list.push_back(info);
      jobs.push_back({info, k});
    }
  }
  const unsigned workers = std::max(1u, std::thread::hardware_concurrency() / 2);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < workers; ++t) {
    threads.emplace_back([&, t] {
      for (size_t i = t; i < jobs.size(); i += workers) {
        WriteArt(jobs[i].first.path_, jobs[i].second.w, jobs[i].second.h, static_cast<unsigned>(i));
      }
    });
  }
  for (std::thread& t : threads) t.join();
  return list;
}

void ReadAllBytes(const std::vector<TextureInfo>& list) {  // warms the page cache
  std::vector<char> buffer(1 << 20);
  for (const TextureInfo& t : list) {
    std::ifstream in(t.path_, std::ios::binary);
    while (in.read(buffer.data(), buffer.size())) {
    }
  }
}

// On a thread of its own like the loader, so both see the same allocator
// behaviour (the main thread's heap gives its large blocks back to the system).
double BareDecode(const std::vector<TextureInfo>& list, double& megabytes) {
  stbi_set_flip_vertically_on_load(1);
  megabytes = 0;
  const auto start = Clock::now();
  std::thread decoder([&] {
    for (const TextureInfo& t : list) {
      FILE* f = std::fopen(t.path_.c_str(), "rb");
      if (!f) continue;
      int w = 0, h = 0, n = 0;
      stbi_uc* px = stbi_load_from_file(f, &w, &h, &n, 4);
      std::fclose(f);
      if (px) megabytes += w * h * 4 / 1e6;
      stbi_image_free(px);
    }
  });
  decoder.join();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// How the main thread spends the loading time.
enum class MainThread { Waiting, Drawing60, DrawingFlat };

// From StartLoader to FinishLoading; meanwhile the main thread waits, or clears
// and swaps the window as the loading screen does: at 60 frames a second (as
// with vertical sync on a display) or as fast as it can (as under Xvfb).
double ThroughLoader(GraphicsClient* client, MainThread main, int& frames) {
  TextureManager::DestroyInstance();
  TextureManager* textures = TextureManager::GetInstance();
  frames = 0;
  const auto start = Clock::now();
  auto nextFrame = start;
  textures->StartLoader();
  while (textures->finished_ != 1) {
    if (main == MainThread::Waiting) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      continue;
    }
    glClearColor(0, 0, 0.5f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(client->window_);
    ++frames;
    if (main == MainThread::Drawing60) {
      nextFrame += std::chrono::microseconds(16667);
      std::this_thread::sleep_until(nextFrame);
    }
  }
  try {
    textures->FinishLoading();
  } catch (const EngineException& e) {
    std::cerr << e.message_;
  }
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  const fs::path runDir = argc > 1 ? fs::path(argv[1]) : fs::current_path();
  fs::current_path(runDir);
  std::vector<TextureInfo> list;
  if (fs::exists("Data/AllTextures.json")) {
    LoadTextureList("Data/AllTextures.json");
    list = AllTextures;
  }
  fs::path generated;
  if (list.empty()) {
    generated = fs::temp_directory_path() / ("quilm-texbench-" + std::to_string(getpid()));
    fs::create_directories(generated);
    std::cout << "no textures listed in " << runDir / "Data/AllTextures.json" << "; generating a set in "
              << generated << std::endl;
    list = GenerateSet(generated);
  } else {
    std::cout << "textures of " << runDir / "Data/AllTextures.json" << std::endl;
  }
  ReadAllBytes(list);

  AllTextures.clear();
  GraphicsClient* client = GraphicsClient::GetInstance();
  client->fullscreen_ = false;
  client->Initialize();  // window and main context; nothing listed to load yet
  AllTextures = list;

  NullBuffer null;
  std::streambuf* coutBuffer = std::cout.rdbuf();
  const MainThread modes[] = {MainThread::Waiting, MainThread::Drawing60, MainThread::DrawingFlat};
  double bare = 1e9, megabytes = 0;
  double best[3] = {1e9, 1e9, 1e9};
  int bestFrames[3] = {};
  for (int round = 0; round < 3; ++round) {
    bare = std::min(bare, BareDecode(list, megabytes));
    std::cout.rdbuf(&null);  // the "loading texture:" lines
    for (int m = 0; m < 3; ++m) {
      int frames = 0;
      const double t = ThroughLoader(client, modes[m], frames);
      if (t < best[m]) {
        best[m] = t;
        bestFrames[m] = frames;
      }
    }
    std::cout.rdbuf(coutBuffer);
  }
  const char* labels[] = {"main thread waiting", "main thread drawing, 60 fps", "main thread drawing, unthrottled"};
  std::printf("textures: %zu, decoded: %.1f MB (best of 3 rounds)\n", list.size(), megabytes);
  std::printf("bare stb_image decode, one thread: %.3f s\n", bare);
  for (int m = 0; m < 3; ++m) {
    std::printf("loader, %-33s %.3f s  ratio %.3f  (%d frames meanwhile)\n", (std::string(labels[m]) + ":").c_str(),
                best[m], best[m] / bare, bestFrames[m]);
  }
  std::printf("goal: ratio <= 0.40\n");

  ShutdownGraphics();
  if (!generated.empty()) fs::remove_all(generated);
  return 0;
}
