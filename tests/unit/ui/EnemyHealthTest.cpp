/*
 * Checks the health widgets drawn over enemies in world space. A single outline and a single bar
 * sit in the in-game layer and are drawn once per matching object in the object manager, so the
 * tests vary the objects and count or measure the resulting draw calls. No update is run: drawing
 * reads the objects' current hitpoints directly.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "ui/EnemyHealthBar.h"
#include "ui/EnemyHealthOutline.h"

namespace {

// One outline 100 above every enemy and one bar of pips 120 above it, the
// span from -60 to 60 with gaps of 10.
class EnemyHealthTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    AddSheet("frame", 1, 1);
    AddSheet("pip", 1, 1);
    EnemyHealthOutline outline;
    outline.textureName_ = "frame";
    outline.layer_ = 7;
    outline.position_ = {0.0f, 100.0f};
    outline.scale_ = {80.0f, 14.0f};
    Add(outline);
    EnemyHealthBar bar;
    bar.textureName_ = "pip";
    bar.layer_ = 8;
    bar.position_ = {10.0f, 120.0f};
    // The 999 width must not show: a pip's width comes from the span and the maximum hitpoints,
    // and just the height is taken from the scale.
    bar.scale_ = {999.0f, 8.0f};
    bar.barStartOffset_ = -60.0f;
    bar.barEndOffset_ = 60.0f;
    Add(bar);
  }
  // Draws the whole UI afresh and consumes the queue, so a test can ask for pips and then frames
  // without counting either twice.
  static std::vector<DrawCall> Calls(const std::string& texture) {
    UIManager::GetInstance()->Draw();
    return CallsOf(TakeDrawCalls(), texture);
  }
};

TEST_F(EnemyHealthTest, PipsShareTheSpanAndTheLostOnesLeaveTheirPlacesEmpty) {
  Spawn("Basmu", 3, 3, 2, 500.0f, -200.0f);
  const auto pips = Calls("pip");
  ASSERT_EQ(pips.size(), 2u);
  // Three pips and two gaps share 120 units: (120 - 20) / 3 = 33.333 wide. The first starts at 500
  // - 60 = 440, unmoved by the bar's own x of 10, and the second at 440 + 33.333 + 10.
  const float left[] = {440.0f, 483.333f};
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_NEAR(Corner(pips[i], -1, 0).x, left[i], 0.01f);
    EXPECT_NEAR(Corner(pips[i], 1, 0).x, left[i] + 33.333f, 0.01f);
    EXPECT_NEAR(Corner(pips[i], 0, 1).y, -80.0f + 8.0f, 0.01f);
  }
  const auto frames = Calls("frame");
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_NEAR(Corner(frames[0], 0, 0).x, 500.0f, 1e-3f);
  EXPECT_NEAR(Corner(frames[0], 0, 0).y, -100.0f, 1e-3f);
  EXPECT_EQ(frames[0].type_, kDrawWorldSprite);
}

TEST_F(EnemyHealthTest, OnlyEnemiesGetWidgetsAndOnlyLivingOnesWithHitpointsGetPips) {
  // A maximum of 0 makes Spawn attach no Hitpoints at all, which still gives a frame but no pips.
  // Type 3 alone is not enough: spirits and the player's projectile share it and are told apart by
  // name.
  const struct {
    const char* name;
    int type;
    int max, current;
    size_t frames, pips;
  } cases[] = {
      {"Fly", 3, 1, 1, 1, 1},        {"Basmu", 3, 3, 0, 1, 0},    {"Basmu", 3, 3, -2, 1, 0},
      {"Basmu", 3, 0, 0, 1, 0},      {"", 3, 2, 2, 1, 2},         {"Kodama3", 3, 2, 2, 0, 0},
      {"PlayerProjectile", 3, 1, 1, 0, 0}, {"ElderKodama", 3, 1, 1, 0, 0}, {"Player", 0, 3, 3, 0, 0},
      {"Basmu", 1, 3, 3, 0, 0},
  };
  for (const auto& c : cases) {
    // Removes the previous case's object, which would otherwise add its own frame and pips to the
    // counts.
    GameObjectManager::GetInstance()->Clear();
    Spawn(c.name, c.type, c.max, c.current);
    EXPECT_EQ(Calls("frame").size(), c.frames) << c.name << " " << c.type;
    EXPECT_EQ(Calls("pip").size(), c.pips) << c.name << " " << c.current << "/" << c.max;
  }
  GameObjectManager::GetInstance()->Clear();
  EXPECT_TRUE(Calls("frame").empty());
  EXPECT_TRUE(Calls("pip").empty());
}

}  // namespace
