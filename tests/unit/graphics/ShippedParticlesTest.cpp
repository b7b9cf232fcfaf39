// The particle files the game ships: every archetype the game asks for, each
// runnable, drawing only listed textures, and every endless one with a pool
// big enough for its rate.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "graphics/particles/EmitterManager.h"
#include "graphics/textures/TextureInfo.h"

namespace {

const std::string kData = std::string(QUILM_SOURCE_DIR) + "/Data";

TEST(ShippedParticles, EveryArchetypeTheGameAsksForIsThereAndRunnable) {
  EmitterManager* manager = EmitterManager::GetInstance();
  manager->LoadArchetypes(kData + "/Particles");
  LoadTextureList(kData + "/AllTextures.json");
  std::set<std::string> textures;
  for (const TextureInfo& t : AllTextures) textures.insert(t.name_);

  std::set<std::string> names;
  for (const auto& a : manager->archetypes_) {
    SCOPED_TRACE(a->name_);
    EXPECT_TRUE(names.insert(a->name_).second) << "defined twice";
    EXPECT_FALSE(a->isAnimated_);  // the particle pictures are single images
    for (const std::string& asset : a->assets_) EXPECT_TRUE(textures.count(asset)) << asset;
    if (!a->emitsIndef_) continue;
    // Endless emitters are removed by the code that made them, never for being idle.
    float longest = 0.0f;
    for (const auto& frame : a->frameData_) {
      longest += frame->kf_.minDuration_ + std::max(0.0f, frame->kf_.rangeDuration_);
    }
    EXPECT_GE(static_cast<float>(a->minTotal_), (a->minEmission_ + a->rangeEmission_) * longest);
  }
  for (const char* wanted : {"Embers", "EnemyEmbers1", "EnemyEmbers2", "KodamaLights", "Heal", "KodamaHouseLit01",
                             "KodamaHouseLit02", "KodamaHouseLit03", "KodamaHouseLit04", "KodamaHouseLit05",
                             "MenuLights"}) {
    EXPECT_TRUE(names.count(wanted)) << wanted;
  }
}

}  // namespace
