/*
 * Checks how effects are loaded from JSON, created, faded, moved, drawn and removed, reading the
 * manager's own fields as well as its output. The fixture registers sheets and animations, writes
 * four small definition files and loads them into the shared manager. From there a test creates
 * effects, steps them with Update and looks at active_ and fades_, or calls Draw and takes the
 * queued draw calls. An effect's sheet is advanced by AnimationManager, so a test that needs one
 * to finish must update that manager before the effects. The last test leaves the fixture out and
 * loads the game's own data instead.
 */
#include "graphics/animation/VFXManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/Transform.h"
#include "graphics/animation/AnimationData.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/TextureManager.h"
#include "support/DrawQueueReader.h"
#include "support/MapFixture.h"
#include "support/ObjectFixture.h"
#include "support/TempDir.h"

namespace {

// Builds a file with one effect under "value0". The name goes in unescaped, so it must hold no
// quotes or backslashes; std::to_string writes the offsets as plain decimals, 10 becoming
// 10.000000.
std::string Definition(const std::string& anim, bool iso, float ox, float oy) {
  return R"({"value0": {"anim_": ")" + anim + R"(", "isometric_": )" + (iso ? "true" : "false") +
         R"(, "follows_": false, "offset_": {"x": )" + std::to_string(ox) + R"(, "y": )" +
         std::to_string(oy) + R"(, "z": 0, "w": 0}}})";
}

class VFXManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 256 x 64 sheet of four cells: each cell 64 x 64.
    TextureManager::GetInstance()->AddTextureRecord("flat", Texture{0, 256, 64, 1, 4});
    TextureManager::GetInstance()->AddTextureRecord("iso", Texture{0, 256, 64, 1, 4});
    TextureManager::GetInstance()->AddTextureRecord("tilted", Texture{0, 256, 64, 1, 4});
    // The last field makes an animation loop: "flat" ends after 4 x 0.1 s, while the other two run
    // until they are cleared.
    AnimationManager::GetInstance()->AddAnimation({"flat", 4, 0.1f, false});
    AnimationManager::GetInstance()->AddAnimation({"iso", 4, 0.1f, true});
    AnimationManager::GetInstance()->AddAnimation({"tilted", 4, 0.1f, true});
    dir_.Write("a_flat.json", Definition("flat", false, 10, 5));
    dir_.Write("b_iso.json", Definition("iso", true, 1, 0));
    dir_.Write("c_tilted.json", Definition("tilted", true, 1, 1));
    // Defines "flat" a second time with another kind and offset, so a later file that replaced the
    // first would show in both fields.
    dir_.Write("d_flat_again.json", Definition("flat", true, 99, 99));
    vfx_ = VFXManager::GetInstance();
    vfx_->definitions_.clear();  // whatever the working directory's "Data/VFX/" held
    vfx_->LoadVFX(dir_.path());
    // TakeDrawQueue results are counted and indexed below, so no earlier draw may be left in the
    // queue.
    drawQueue.clear();
  }

  TempDir dir_;
  VFXManager* vfx_ = nullptr;
};

TEST_F(VFXManagerTest, FirstFileDefiningANameWins) {
  // Four files give three names, since the repeated "flat" adds no entry.
  ASSERT_EQ(vfx_->definitions_.size(), 3u);
  const VFXData& flat = vfx_->definitions_.at("flat");
  EXPECT_FALSE(flat.isometric_);
  EXPECT_FLOAT_EQ(flat.offset_.x, 10.0f);
}

TEST_F(VFXManagerTest, FlatEffectSitsAtItsOffsetOnTheEffectsLayer) {
  // Scale 2 doubles the 64-unit cell to 128 but leaves the offset alone: x is 100 + 10 = 110,
  // where a scaled offset would give 120.
  const int id = vfx_->CreateVFX("flat", glm::vec4(100, 200, 0, 1), 2.0f, nullptr, false);
  EXPECT_EQ(id, 0);
  const glm::mat4& m = vfx_->active_.front().transform_;
  float layer6 = 0.0f;
  SetLayerZ(kForegroundLayer, layer6);
  EXPECT_FLOAT_EQ(m[0][0], 128.0f);
  EXPECT_FLOAT_EQ(m[1][1], 128.0f);
  EXPECT_FLOAT_EQ(m[3].x, 110.0f);
  EXPECT_FLOAT_EQ(m[3].y, 205.0f);
  EXPECT_FLOAT_EQ(m[3].z, layer6);
  // Ids count up from 0 in order of creation, also for the same name.
  EXPECT_EQ(vfx_->CreateVFX("flat", glm::vec4(0), 1.0f, nullptr, false), 1);
}

struct IsoCase {
  const char* name;
  float angle;
  // This is the direction of the offset itself plus the given angle, after any wrap. For offset
  // (1, 1) and angle -1 it is 0.785 + (-1 + 6.28). The wrap adds 6.28 and not a full 2 pi, and the
  // tolerances below are tight enough to tell the two apart.
  float expectedT;  // the angle the sprite is turned by
};

TEST_F(VFXManagerTest, IsometricEffectTurnsAndSquashes) {
  const IsoCase cases[] = {
      {"iso", 1.5707964f, 1.5707964f},               // offset (1, 0): base 0
      {"tilted", -1.0f, 0.7853982f + 5.28f},         // base > 0, angle < 0: angle + 6.28
      {"tilted", 0.5f, 0.7853982f + 0.5f},           // same side: unchanged
  };
  for (const IsoCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.angle));
    // Leaves the new effect as the only one, so front() is the one this case made.
    vfx_->ClearVFX();
    vfx_->CreateIsoVFX(c.name, glm::vec4(100, 200, 0, 1), 1.0f, c.angle, VFXManager::kNoObject, glm::vec4(0));
    const VFXInstance& e = vfx_->active_.front();
    const glm::vec2 offset = c.name == std::string("iso") ? glm::vec2(1, 0) : glm::vec2(1, 1);
    const float ct = std::cos(c.expectedT), st = std::sin(c.expectedT);
    // The offset is rotated by the whole angle t, which already contains the offset's own
    // direction, and not just by the angle passed in.
    const glm::vec2 turned(ct * offset.x - st * offset.y, st * offset.x + ct * offset.y);
    EXPECT_NEAR(e.rotatedOffset_.x, turned.x, 1e-4);
    EXPECT_NEAR(e.rotatedOffset_.y, turned.y, 1e-4);
    // The sprite's axes: 64 wide along t, 64 * (1 - |sin t| / 2) high across it.
    EXPECT_NEAR(e.transform_[0].x, ct * 64.0f, 1e-3);
    EXPECT_NEAR(e.transform_[0].y, st * 64.0f, 1e-3);
    // At a quarter turn |sin t| is 1 and the sprite is 32 high; at t = 0 it would keep its full
    // 64.
    EXPECT_NEAR(glm::length(glm::vec2(e.transform_[1])), 64.0f * (1.0f - std::fabs(st) / 2.0f), 1e-3);
    EXPECT_NEAR(e.transform_[3].x, 100.0f + turned.x, 1e-3);
    EXPECT_NEAR(e.transform_[3].y, 200.0f + turned.y, 1e-3);
  }
}

TEST_F(VFXManagerTest, WrongKindOrUnknownNameThrows71AndCreatesNothing) {
  struct Case {
    bool iso;
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {false, "nope", ", line 211: tried to create VFX that does not exist! Entered name was nope"},
      {false, "iso", ", line 217: called CreateVFX on VFX that should use isometric transform! VFX was iso"},
      {true, "nope", ", line 268: tried to create VFX that does not exist! Entered name was nope"},
      {true, "flat",
       ", line 274: called CreateIsoVFX on VFX that should not use isometric transform! VFX was flat"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      if (c.iso) {
        vfx_->CreateIsoVFX(c.name, glm::vec4(0), 1.0f, 0.0f, VFXManager::kNoObject, glm::vec4(0));
      } else {
        // Asks for a fade, so the empty fades_ below shows that the name and kind are checked
        // before a fade is recorded.
        vfx_->CreateVFX(c.name, glm::vec4(0), 1.0f, nullptr, true);
      }
      ADD_FAILURE() << "no exception";
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, 71);
      // "CreateVFX" is not a substring of "CreateIsoVFX", so a message naming the wrong function
      // cannot pass here.
      EXPECT_NE(e.message_.find(c.iso ? "CreateIsoVFX" : "CreateVFX"), std::string::npos) << e.message_;
      EXPECT_NE(e.message_.find(c.text), std::string::npos) << e.message_;
    }
  }
  EXPECT_TRUE(vfx_->active_.empty());
  EXPECT_TRUE(vfx_->fades_.empty());
  // A refused call uses up no id either.
  EXPECT_EQ(vfx_->nextId_, 0);
}

TEST_F(VFXManagerTest, FadeInDrawsTwiceItsTimerUntilHalfASecond) {
  vfx_->CreateVFX("flat", glm::vec4(0), 1.0f, nullptr, true);
  // dt small enough that the non-looping sheet does not finish meanwhile.
  const float dt = 0.05f;
  std::vector<float> alphas;
  for (int i = 0; i < 13; ++i) {
    // Drawing comes before the update, so alphas[i] belongs to time i * 0.05: alphas[5] is taken
    // at 0.25 s and is 2 * 0.25 = 0.5.
    vfx_->Draw();
    alphas.push_back(TakeDrawQueue().at(0).color_.a);
    vfx_->Update(dt);
  }
  EXPECT_FLOAT_EQ(alphas[0], 0.0f);
  EXPECT_NEAR(alphas[1], 0.1f, 1e-5);
  EXPECT_NEAR(alphas[5], 0.5f, 1e-5);
  EXPECT_NEAR(alphas[9], 0.9f, 1e-4);
  EXPECT_TRUE(vfx_->fades_.empty());  // reached 0.5, then dropped at the next update
  // With the fade entry gone, the effect is drawn fully opaque.
  EXPECT_FLOAT_EQ(alphas[12], 1.0f);
}

TEST_F(VFXManagerTest, FinishedEffectIsRemovedAndTheNextStillUpdates) {
  MapFixture maps(1, glm::vec2(1000));
  vfx_->CreateVFX("flat", glm::vec4(0), 1.0f, nullptr, false);  // non-looping, 4 x 0.1 s
  // Created second, so it directly follows the effect being removed and would be the one skipped
  // if the removal upset the walk through active_.
  vfx_->CreateIsoVFX("iso", glm::vec4(0), 1.0f, 0.0f, VFXManager::kNoObject, glm::vec4(0));
  AnimationManager::GetInstance()->Update(1.0f);  // "flat" runs to its end
  vfx_->Update(0.1f);
  ASSERT_EQ(vfx_->active_.size(), 1u);
  EXPECT_EQ(vfx_->active_.front().anim_, "iso");
  vfx_->Draw();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].texture_, "iso");
  EXPECT_EQ(calls[0].type_, kDrawWorldSprite);
}

TEST_F(VFXManagerTest, ClearRemovesLoopingEffects) {
  vfx_->CreateIsoVFX("iso", glm::vec4(0), 1.0f, 0.0f, VFXManager::kNoObject, glm::vec4(0));
  vfx_->CreateVFX("flat", glm::vec4(0), 1.0f, nullptr, true);
  // 0.15 s is short of the half second a fade lasts, so ClearVFX still has a fade to drop.
  for (int i = 0; i < 3; ++i) vfx_->Update(0.05f);
  EXPECT_EQ(vfx_->active_.size(), 2u);
  vfx_->ClearVFX();
  EXPECT_TRUE(vfx_->active_.empty());
  EXPECT_TRUE(vfx_->fades_.empty());
}

// Run under AddressSanitizer: the followed object is deleted while its effect lives.
TEST_F(VFXManagerTest, FollowingEffectTracksItsObjectAndOutlivesIt) {
  MapFixture maps(1, glm::vec2(1000, 400));  // depth scale 400
  ObjectFixture objects;
  objects.Define("Walker");
  objects.WriteModule("Walker", "Graphics",
                      ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": "iso",
                          "meshName_": "square1x1", "animations_": [], "numDirections_": 1)"));
  GameObjectManager* manager = GameObjectManager::GetInstance();
  // release() gives up ownership because the manager deletes the object later on.
  GameObject* walker = objects.Build("Walker", 3, 100, 50).release();
  manager->AddObject(walker);
  // Kept apart because walker dangles once the manager has deleted it.
  const int walkerId = walker->id_;

  // "iso" has the offset (1, 0): at angle 0 it stays (1, 0).
  vfx_->CreateIsoVFX("iso", glm::vec4(0), 1.0f, 0.0f, walker->Get<Transform>(), glm::vec4(0, -100, 0, 0));
  vfx_->Update(0.016f);
  // A reference into the live effect, so the later checks read what each Update wrote; it holds as
  // long as the effect stays in active_.
  const glm::mat4& m = vfx_->active_.front().transform_;
  EXPECT_FLOAT_EQ(m[3].x, 101.0f);
  EXPECT_FLOAT_EQ(m[3].y, -50.0f);
  Place(*walker, 200, 80);
  vfx_->Update(0.016f);
  EXPECT_FLOAT_EQ(m[3].x, 201.0f);
  EXPECT_FLOAT_EQ(m[3].y, -20.0f);

  walker->alive_ = false;
  manager->Update(0.016f);  // deletes the walker
  ASSERT_EQ(manager->FindObjectById(walkerId), nullptr);
  vfx_->Update(0.016f);
  // The update after the deletion has to notice that the object is gone and drop the link without
  // reading its transform.
  EXPECT_EQ(vfx_->active_.front().follow_, VFXManager::kNoObject);
  EXPECT_FLOAT_EQ(m[3].x, 201.0f);  // it stays where the object left it

  vfx_->Draw();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].Depth(), -20.0f / 400.0f);  // sorted by its y like the objects
}

TEST(VFXDefinitions, TheGamesEffectsLoadWithTheirKindsAndAnimations) {
  VFXManager* vfx = VFXManager::GetInstance();
  vfx->definitions_.clear();
  vfx->LoadVFX(std::string(QUILM_SOURCE_DIR) + "/Data/VFX");
  LoadAnimationList(std::string(QUILM_SOURCE_DIR) + "/Data/AllAnimations.json");
  // Each name is paired with whether it is isometric, which decides which of the two create
  // functions accepts it.
  const std::vector<std::pair<std::string, bool>> expected = {
      {"PlayerDash", true},           {"vfx_PlayerDashAttack", true}, {"PlayerProjectileRangedAttackHit", false},
      {"vfx_KodamaHouse01", false}, {"vfx_KodamaHouse02", false},   {"vfx_KodamaHouse03", false},
      {"vfx_KodamaHouse04", false}, {"vfx_KodamaHouse05", false}};
  // Together with the lookup of each name below, the equal size rules out both missing and extra
  // definitions.
  EXPECT_EQ(vfx->definitions_.size(), expected.size());
  for (const auto& [name, iso] : expected) {
    SCOPED_TRACE(name);
    ASSERT_EQ(vfx->definitions_.count(name), 1u);
    EXPECT_EQ(vfx->definitions_.at(name).isometric_, iso);
    // An effect is matched to its animation by name, so a definition without an entry in this list
    // would have no frames to play.
    const bool animated = std::any_of(AllAnimations.begin(), AllAnimations.end(),
                                      [&](const AnimationData& a) { return a.animationName_ == name; });
    EXPECT_TRUE(animated);
  }
}

}  // namespace
