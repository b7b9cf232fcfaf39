// The particles of a crowded level: every shipped archetype read from
// Data/Particles (run it from the staged run tree, build/run), 60 endless
// emitters at their steady state, a few thousand live particles. Prints the
// live count and ms per frame for the emitter manager's update and for queuing
// the particles' draw calls.
#include <chrono>
#include <cstdio>
#include <string>

#include "Timing.h"
#include "app/EngineSteps.h"
#include "core/EngineException.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/particles/Emitter.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/MapManager.h"
#include "graphics/particles/ParticlePass.h"
#include "graphics/textures/TextureManager.h"
#include "platform/FileSystem.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kEmittersPerArchetype = 6;
constexpr int kFrames = 600;

// Size-only records for the map chunks and the particle pictures, so the
// depth scale and the cell sizes are found without a GL context.
void RegisterTextures() {
  for (const char* map : {"Overworld1", "OverworldShadow", "TutorialShadow"}) {
    for (const std::string& path : ListRegularFiles(std::string("Assets/Environment/Backgrounds/") + map)) {
      TextureManager::GetInstance()->AddTextureRecord(FileStem(path), Texture{0, 1024, 576, 1, 1});
    }
  }
  for (const std::string& path : ListRegularFiles("Assets/Effects/Particles")) {
    TextureManager::GetInstance()->AddTextureRecord(FileStem(path), Texture{0, 32, 32, 1, 1});
  }
}


}  // namespace

int main() {
  ConnectLayers();  // the game's own rules and views, as the game connects them
  try {
    RegisterTextures();
    MapManager::GetInstance();
    EmitterManager* manager = EmitterManager::GetInstance();
    manager->Initialize();
    if (manager->archetypes_.empty()) {
      std::fprintf(stderr, "no archetypes in Data/Particles: run this from build/run\n");
      return 1;
    }
    // Emitters with no object stand at the origin, at rest.
    int emitters = 0;
    for (const auto& archetype : manager->archetypes_) {
      if (!archetype->emitsIndef_) continue;
      for (int k = 0; k < kEmittersPerArchetype; ++k, ++emitters) {
        auto* emitter = new Emitter(archetype, nullptr, archetype->minEmission_ + archetype->rangeEmission_,
                                    archetype->minTotal_ + archetype->rangeTotal_);
        manager->emitters_.push_back(emitter);
        emitter->Init();
      }
    }
    for (int i = 0; i < 1200; ++i) manager->Update(kFrame);  // reach the steady state
    const double update = MsPerFrame(kFrames, [&] { manager->Update(kFrame); });
    const double queue = MsPerFrame(kFrames, [&] {
      for (Emitter* emitter : manager->emitters_) QueueEmitterParticles(*emitter, false);
      drawQueue.clear();
    });
    std::printf("emitters %d, live particles %llu\n", emitters,
                static_cast<unsigned long long>(manager->particleCount_));
    std::printf("emitter update: %.3f ms per frame\n", update);
    std::printf("particle queuing: %.3f ms per frame\n", queue);
    EmitterManager::DestroyInstance();
  } catch (const EngineException& e) {
    std::fprintf(stderr, "%s\n", e.message_.c_str());
    return 1;
  }
  return 0;
}
