/*
 * Checks that a HUD light goes on once a spirit of its kind is rescued and then stays on. SetUp
 * puts four lights into the in-game layer and three spirits into the LevelProgress singleton. The
 * tests set rescued_ on a spirit by hand, run a frame and read lit_ back from the lights.
 */
#include <string>
#include <vector>

#include "HudFixture.h"
#include "gameplay/KodamaBehavior.h"
#include "gameplay/LevelProgress.h"
#include "ui/KodamaUI.h"

namespace {

// Lights of kinds 0, 1, 1 and 4 over the level's spirits of kinds 0 to 2.
class KodamaUITest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    for (int kind : {0, 1, 1, 4}) {
      KodamaUI file;
      file.kodamaType_ = kind;
      file.textureName_ = "light" + std::to_string(kind);
      file.layer_ = 13;
      AddSheet(file.textureName_, 1, 1);
      lights_.push_back(Add(file));
    }
    for (int kind = 0; kind < 3; ++kind) {
      GameObject* spirit = Spawn("Kodama" + std::to_string(kind + 1), 3);
      auto* behavior = Attach(*spirit, new KodamaBehavior());
      behavior->Kodamatype_ = kind;
      LevelProgress::GetInstance()->kodamas_.push_back(spirit);
      spirits_.push_back(behavior);
    }
  }
  std::vector<bool> Lit() const {
    std::vector<bool> lit;
    for (const KodamaUI* light : lights_) lit.push_back(light->lit_);
    return lit;
  }

  std::vector<KodamaUI*> lights_;
  std::vector<KodamaBehavior*> spirits_;
};

TEST_F(KodamaUITest, EachRescueLightsItsKindForGoodInAnyOrder) {
  Frame();
  EXPECT_TRUE(Drawn().empty());
  // Rescues add up, since rescued_ is not reset between steps. Kind 2 has no light, so nothing
  // changes; kind 1 lights both of its lights; the light of kind 4 has no spirit and stays dark.
  const struct {
    int rescued;
    std::vector<bool> lit;
  } steps[] = {{2, {false, false, false, false}}, {1, {false, true, true, false}}, {0, {true, true, true, false}}};
  for (const auto& s : steps) {
    spirits_[s.rescued]->rescued_ = true;
    Frame();
    EXPECT_EQ(Lit(), s.lit) << "rescued kind " << s.rescued;
  }
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"light0", "light1", "light1"}));
  LevelProgress::GetInstance()->kodamas_.clear();
  Frame();
  EXPECT_EQ(Lit(), (std::vector<bool>{true, true, true, false})) << "stays lit when the spirits go";
  // Loading again replaces the layer's elements, so this comes after the last use of lights_.
  UIManager::GetInstance()->LoadLayers();
  EXPECT_TRUE(UIManager::GetInstance()->layers_[UILayerIndex::InGame]->elements_.empty());
}

TEST_F(KodamaUITest, ALightOfAnInactiveLayerLightsAtItsFirstActiveUpdate) {
  spirits_[1]->rescued_ = true;
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::InGame, false);
  Frame();
  EXPECT_FALSE(lights_[1]->lit_);
  UIManager::GetInstance()->SetLayerActive(UILayerIndex::InGame, true);
  Frame();
  EXPECT_TRUE(lights_[1]->lit_);
}

}  // namespace
