/*
 * Runs the object pass, the map pass and the floor coverage question on real objects and maps, and
 * compares the queued draw calls with worked numbers. Objects are built from module files the
 * fixture writes, then placed, marked as on screen and handed to GameObjectManager;
 * DrawGameObjects or DrawMap fills the global queue and TakeDrawQueue empties it. Camera, scenes,
 * textures, objects and the map registry are shared singletons, so the loops over cases reset the
 * ones they depend on before each round.
 */
#include "graphics/passes/RenderPasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/ModuleLoader.h"
#include "core/Transform.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/Camera.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/animation/GraphicsModule.h"
#include "graphics/textures/MapManager.h"
#include "graphics/textures/TextureManager.h"
#include "core/SceneManager.h"
#include "gameplay/ObjectLooks.h"
#include "support/DrawQueueReader.h"
#include "support/MapFixture.h"
#include "support/NamedScene.h"
#include "support/ObjectFixture.h"

namespace {

// An object of any kind with the colliders its files give and the look the
// game gives its name and kind, updated by nobody.
class Thing : public GameObject {
 public:
  // The look is assigned last because it goes by the name and by type_, which must be set by then.
  Thing(const std::string& name, ObjectType type) : GameObject(name) {
    type_ = type;
    for (ModuleType kind : {ModuleType::SquareCollider, ModuleType::CircleCollider}) {
      // LoadModule gives null for a collider kind the object has no file for, and the object then
      // goes without it.
      if (Module* collider = LoadModule(name, kind)) AddModule(collider);
    }
    AssignObjectLook(*this);
  }
  void Update(float) override {}
};

// The calls of one texture, or of every texture starting with prefix.
std::vector<DrawCall> CallsOf(const std::vector<DrawCall>& calls, const std::string& texture, bool prefix = false) {
  std::vector<DrawCall> found;
  for (const DrawCall& c : calls) {
    // rfind from position 0 can match only at the very start, so "floor" finds "floor3" but not
    // "afloor".
    if (prefix ? c.texture_.rfind(texture, 0) == 0 : c.texture_ == texture) found.push_back(c);
  }
  return found;
}

// Sends a point of the flat mesh through m; w = 1 lets the translation count.
glm::vec2 Apply(const glm::mat4& m, float x, float y) { return glm::vec2(m * glm::vec4(x, y, 0.0f, 1.0f)); }

std::string GraphicsRecord(const std::string& texture) {
  return ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": ")" + texture +
                                               R"(", "meshName_": "square1x1", "animations_": [], "numDirections_": 1)");
}

// maps_ stays null until a test calls SetMap, so a test that never does runs without a map
// registry.
class RenderPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The numbers in the character shadow test are worked out from this 160 x 96 size.
    for (const char* name : {"sprite", "character_shadow", "FlyDeathE", "floor", "shadowL", "shadowT"}) {
      TextureManager::GetInstance()->AddTextureRecord(name, Texture{0, 160, 96, 1, 1});
    }
    // The camera outlives a test, and the floor coverage test moves it, so each test starts again
    // from the origin.
    Camera::GetInstance()->position_ = glm::vec4(0, 0, 0, 1);
    Camera::GetInstance()->Update();
  }

  // Every object here draws "sprite"; extra: module files beyond the base two.
  Thing* Add(const std::string& name, ObjectType type, float x, float y,
             const std::map<std::string, std::string>& extra = {}) {
    // Files are written once for a name. A later Add of the same name reuses them and ignores its
    // extra argument, so different module files need a different name.
    if (!defined_.count(name)) {
      fixture_.Define(name, extra);
      fixture_.WriteModule(name, "Graphics", GraphicsRecord("sprite"));
      defined_.insert(name);
    }
    auto* thing = new Thing(name, type);
    Place(*thing, x, y);
    // The object pass skips what is not on screen, so without this nothing would be queued.
    thing->onScreen_ = true;
    // From here on the test only borrows the object: a pointer returned by Add must not be used
    // after the manager is cleared.
    GameObjectManager::GetInstance()->AddObject(thing);
    return thing;
  }

  // Map 0 of n x n chunks of chunk pixels; maps 1 and 2 of one chunk each.
  void SetMap(int n, glm::vec2 chunk) {
    // The old maps must go first. Assigning alone would build the new fixture and then destroy the
    // old one, whose end takes the map registry down with it.
    maps_.reset();
    maps_ = std::make_unique<MapFixture>(n, chunk);
  }

  void AddScene(const std::string& name) {
    SceneManager::GetInstance()->scenes_.push_back(std::make_unique<NamedScene>(name));
  }

  ObjectFixture fixture_;
  std::set<std::string> defined_;
  std::unique_ptr<MapFixture> maps_;
};

TEST_F(RenderPassesTest, ObjectDepthIsItsBaseOverTheWholeMapHeight) {
  SetMap(1, glm::vec2(8192, 11520));
  // The fraction must be dropped: 11520 / 11520.6 is about 0.99995, which would miss the 1.0
  // expected of the last case by far more than the tolerance.
  MapManager::GetInstance()->mapSizes_[0].y = 11520.6f;  // H = 11520
  struct Case {
    float y;
    float yOffset;
    float transformZ;
    float drawDepth;
  };
  // Depth is (y + yOffset) / H: 2880 / 11520 = 0.25, while an offset of -2880 brings the base back
  // to 0.
  const Case cases[] = {
      {0, 0, 0, 0},
      {2880, 0, 0.25f, 0.25f},
      {2880, -2880, 0, 0},
      {11520, 0, 1.0f, 0.5f},  // beyond the map: folded by the object layer
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y + c.yOffset);
    GameObjectManager::GetInstance()->Clear();
    // A new name for each case makes Add write a new collider file; under one shared name the
    // first offset would stay in force.
    Thing* thing = Add("Rock" + std::to_string(n++), ObjectType::IObject, 0, c.y,
                       {{"SquareCollider", ObjectFixture::Box(false, 10, 10, false, 0, c.yOffset)}});
    DrawGameObjects();
    const std::vector<DrawCall> calls = TakeDrawQueue();
    ASSERT_EQ(calls.size(), 1u);
    // The transform keeps the unfolded depth, 1.0 in the last case, and only the queued call gets
    // 0.5.
    EXPECT_NEAR(thing->Get<Transform>()->position_.z, c.transformZ, 1e-6);
    EXPECT_NEAR(calls[0].Depth(), c.drawDepth, 1e-6);
  }
}

TEST_F(RenderPassesTest, ObjectPassDrawsOnScreenObjectsDeadOrAlive) {
  SetMap(1, glm::vec2(1000));
  Thing* hidden = Add("Rock", ObjectType::EObject, 0, 0);
  hidden->onScreen_ = false;
  // Standing 100 units from the hidden object, so the y of the single call tells which of the two
  // was drawn.
  Thing* dead = Add("Rock", ObjectType::EObject, 0, 100);
  dead->alive_ = false;
  // The pass must step over a null entry. It is taken out again right after the pass, before other
  // code walks the list.
  GameObjectManager::GetInstance()->objects_.push_back(nullptr);
  DrawGameObjects();
  GameObjectManager::GetInstance()->objects_.pop_back();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FLOAT_EQ(calls[0].model_[3].y, 100.0f);
}

TEST_F(RenderPassesTest, KodamaPlatformLiesBetweenFloorAndShadowMap) {
  SetMap(1, glm::vec2(1000));
  Add("kodamaPlatform2", ObjectType::EObject, 0, -400);
  DrawGameObjects();
  // 0.696 lies behind the shadow map at 0.695 and in front of the floor at 0.7, although the
  // object itself stands at y = -400.
  EXPECT_FLOAT_EQ(TakeDrawQueue().at(0).Depth(), 0.695f + 0.001f);
}

TEST_F(RenderPassesTest, OnlyFliesGrowInTheirDeathAnimation) {
  SetMap(1, glm::vec2(1000));
  for (const char* name : {"Fly", "Basmu"}) {
    // Both objects get the same kind, scale and animation, so the name is the one thing that can
    // make their widths differ.
    Thing* thing = Add(name, ObjectType::NPCObject, 0, 0);
    thing->Get<Transform>()->scale_ = glm::vec4(10, 20, 1, 1);
    thing->Get<GraphicsModule>()->currentAnimation_ = "FlyDeathE";
  }
  DrawGameObjects();
  // Both also cast a character shadow, so the sprites are picked out by texture.
  const std::vector<DrawCall> sprites = CallsOf(TakeDrawQueue(), "FlyDeathE");
  ASSERT_EQ(sprites.size(), 2u);
  std::vector<float> widths = {sprites[0].model_[0][0], sprites[1].model_[0][0]};
  // Sorted so that the order of the two in the queue does not matter: 10 stays 10 for Basmu, and
  // Fly gets 1.9 x 10 = 19.
  std::sort(widths.begin(), widths.end());
  EXPECT_FLOAT_EQ(widths[0], 10.0f);
  EXPECT_FLOAT_EQ(widths[1], 19.0f);
}

TEST_F(RenderPassesTest, CharacterShadowsFollowTheirNamesFirstLetter) {
  SetMap(1, glm::vec2(1000));
  // character_shadow is 160 x 96: Ws / 16 = 10, Hs / 16 = 6, Hs / 12 = 8, Ws / 10 = 16.
  struct Case {
    const char* name;
    ObjectType type;
    glm::vec2 centre;  // relative to the box centre (100 + 10, 200 + 20)
    glm::vec2 scale;
    float alpha;
  };
  // The scales are fractions of 160 x 96: a half for Basmu (80 x 48), three eighths for Fly and
  // Player (60 x 36), a fifth for Kodama3 (32 x 19.2), and the whole for Wisp, whose first letter
  // has no rule of its own here.
  const Case cases[] = {
      {"Basmu", ObjectType::NPCObject, {10, -6}, {80, 48}, 0.75f},
      {"Fly", ObjectType::NPCObject, {10, -6}, {60, 36}, 0.5f},
      {"Kodama3", ObjectType::NPCObject, {0, -8}, {32, 19.2f}, 0.75f},
      {"Player", ObjectType::PlayerObject, {16, 0}, {60, 36}, 0.75f},
      {"Wisp", ObjectType::NPCObject, {0, 0}, {160, 96}, 0.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObjectManager::GetInstance()->Clear();
    Thing* thing = Add(c.name, c.type, 100, 200, {{"SquareCollider", ObjectFixture::Box(true, 10, 10, false, 10, 20)}});
    // The object's own alpha multiplies the shadow's: 0.5 x 0.8 = 0.4 for Fly.
    thing->Get<GraphicsModule>()->color_.a = 0.8f;
    DrawGameObjects();
    const std::vector<DrawCall> calls = TakeDrawQueue();
    // One call for the sprite and one for its shadow.
    ASSERT_EQ(calls.size(), 2u);
    const std::vector<DrawCall> shadow = CallsOf(calls, "character_shadow");
    ASSERT_EQ(shadow.size(), 1u);
    const glm::mat4& m = shadow[0].model_;
    EXPECT_NEAR(m[3].x, 110 + c.centre.x, 1e-3);
    EXPECT_NEAR(m[3].y, 220 + c.centre.y, 1e-3);
    EXPECT_FLOAT_EQ(m[3].z, 0.69f);
    EXPECT_NEAR(m[0][0], c.scale.x, 1e-3);
    EXPECT_NEAR(m[1][1], c.scale.y, 1e-3);
    EXPECT_NEAR(shadow[0].color_.a, c.alpha * 0.8f, 1e-6);
  }
}

TEST_F(RenderPassesTest, ProjectilesAndSceneryCastNoShadow) {
  SetMap(1, glm::vec2(1000));
  // These two share a first letter and, for the projectile, even the kind with names that do cast
  // shadows (Player, Basmu), so the letter alone must not decide.
  Add("PlayerProjectile", ObjectType::NPCObject, 0, 0);
  Add("Bush", ObjectType::EObject, 0, 0);
  DrawGameObjects();
  EXPECT_TRUE(CallsOf(TakeDrawQueue(), "character_shadow").empty());
}

TEST_F(RenderPassesTest, OverlaysAreDrawnInFrontAsCirclesAndDiamonds) {
  Thing* circle = Add("Circle", ObjectType::Debug, 100, 50);
  circle->Get<GraphicsModule>()->look_.overlayAsIs = true;  // as the circle overlay asks
  Thing* box = Add("PlayerCollider", ObjectType::Debug, 100, 50);
  for (Thing* overlay : {circle, box}) {
    Transform* t = overlay->Get<Transform>();
    t->onTop_ = true;
    // Overlays take the same fold as other objects, so -1.0 reaches the queue as -0.5, in front of
    // the map's depths.
    t->position_.z = -1.0f;
    t->scale_ = glm::vec4(50, 25, 1, 1);
  }
  DrawGameObjects();
  const std::vector<DrawCall> calls = TakeDrawQueue();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_FALSE(MapManager::Exists());  // overlays need no depth scale
  for (const DrawCall& call : calls) EXPECT_FLOAT_EQ(call.Depth(), -0.5f);
  // Both calls have the same depth, so their order is not relied on. The circle is known by where
  // it sends (1, 0): 100 + 50 = 150.
  const glm::mat4& a = calls[0].model_;
  const glm::mat4& b = calls[1].model_;
  // The circle keeps its own matrix; the box's corners turn into a 2:1 diamond.
  const bool firstIsCircle = std::fabs(Apply(a, 1, 0).x - 150.0f) < 1e-3f;
  const glm::mat4& diamond = firstIsCircle ? b : a;
  const glm::mat4& round = firstIsCircle ? a : b;
  EXPECT_NEAR(Apply(round, 1, 0).x, 150.0f, 1e-3);
  // From the centre (100, 50) the diamond sends (1, 0) by (100, 50) and (0, 1) by (-50, 25): both
  // edges run two across for one up.
  EXPECT_NEAR(Apply(diamond, 1, 0).x, 200.0f, 1e-3);
  EXPECT_NEAR(Apply(diamond, 1, 0).y, 100.0f, 1e-3);
  EXPECT_NEAR(Apply(diamond, 0, 1).x, 50.0f, 1e-3);
  EXPECT_NEAR(Apply(diamond, 0, 1).y, 75.0f, 1e-3);
  EXPECT_FLOAT_EQ(box->Get<Transform>()->position_.z, -1.0f);  // the overlay's own position stays
}

TEST_F(RenderPassesTest, MapPassDrawsFloorAndTheScenesShadowMap) {
  struct Case {
    const char* scene;
    const char* shadow;  // texture of the shadow map's chunk, "" for no drawing at all
  };
  // Tutorial has a shadow map of its own, Game and Ending share one, and Menu draws neither floor
  // nor shadow even when maps exist.
  const Case cases[] = {{"Tutorial", "shadowT1"}, {"Game", "shadowL1"}, {"Ending", "shadowL1"}, {"Menu", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    SceneManager::GetInstance()->scenes_.clear();
    AddScene(c.scene);
    maps_.reset();
    DrawMap();  // the map pass never creates the registry
    EXPECT_TRUE(drawQueue.empty());
    EXPECT_FALSE(MapManager::Exists());
    // Four chunks of 200 x 100 around the origin have their centres at (±100, ±50); a chunk's
    // matrix holds half its width, 100.
    SetMap(2, glm::vec2(200, 100));
    DrawMap();
    const std::vector<DrawCall> calls = TakeDrawQueue();
    if (std::string(c.shadow).empty()) {
      EXPECT_TRUE(calls.empty());
      continue;
    }
    const std::vector<DrawCall> floor = CallsOf(calls, "floor", true);
    ASSERT_EQ(floor.size(), 4u);
    for (const DrawCall& chunk : floor) {
      EXPECT_FLOAT_EQ(chunk.Depth(), 0.7f);
      EXPECT_FLOAT_EQ(chunk.model_[0][0], 100.0f);
      EXPECT_FLOAT_EQ(std::fabs(chunk.model_[3].x), 100.0f);
      EXPECT_FLOAT_EQ(std::fabs(chunk.model_[3].y), 50.0f);
    }
    const std::vector<DrawCall> shadow = CallsOf(calls, c.shadow);
    // The shadow map has a single chunk, so the scene makes 4 + 1 = 5 calls.
    ASSERT_EQ(shadow.size(), 1u);
    EXPECT_FLOAT_EQ(shadow[0].Depth(), 0.695f);
    EXPECT_EQ(calls.size(), 5u);
  }
}

TEST_F(RenderPassesTest, FloorCoversTheViewOnlyWhereItReachesPastEveryEdge) {
  // 4 x 4 chunks of 3072 x 1728: 12288 x 6912 world units around the origin,
  // seen 3840 x 2160 at a time; the view's right edge passes the floor's at
  // x = 4224, its top edge the floor's at y = 2376.
  struct Case {
    const char* scene;
    float x, y;  // the camera, world units
    bool covered;
  };
  // Being past the edge on one axis is enough to uncover the view: 4300 > 4224 fails though y is
  // 0. The cases at 4100 and 2300 stay just inside both limits, on either side of the origin.
  const Case cases[] = {{"Game", 0, 0, true},         {"Tutorial", 4100, 2300, true}, {"Ending", -4100, -2300, true},
                        {"Game", 4300, 0, false},     {"Game", 0, -2500, false},      {"Game", 6000, 3000, false},
                        {"Menu", 0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
    SceneManager::GetInstance()->scenes_.clear();
    AddScene(c.scene);
    maps_.reset();
    Camera::GetInstance()->position_ = glm::vec4(c.x, c.y, 0, 1);
    EXPECT_FALSE(FloorCoversView());  // no map registry, no floor
    SetMap(4, glm::vec2(3072, 1728));
    Camera::GetInstance()->position_ = glm::vec4(c.x, c.y, 0, 1);
    EXPECT_EQ(FloorCoversView(), c.covered);
  }
}

}  // namespace
