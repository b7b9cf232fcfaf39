/*
 * Checks the shipped UI data against the rest of the game's data. SetUp points the UI folder at
 * the run directory's copy and loads the layers; the tests then collect the elements of one type
 * with Of and compare their kinds, buses, slots or wave numbers with what is expected. The
 * expected spirit kinds and wave count are read from the source tree, so new game data without a
 * matching HUD element fails here.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <rapidjson/document.h>

#include "UIFixture.h"
#include "core/JsonFile.h"
#include "graphics/animation/AnimationData.h"
#include "ui/Heart.h"
#include "ui/KodamaUI.h"
#include "ui/ProgressBar.h"
#include "ui/RemappableButton.h"
#include "ui/Slider.h"
#include "ui/ToggleButton.h"
#include "ui/WaveTracker.h"

namespace {

namespace fs = std::filesystem;

// A missing file reads as empty text and leaves a document with a parse error, so callers check
// that the file exists. Parse copies the strings it keeps, so the document outlives the local
// text.
rapidjson::Document ReadDocument(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  rapidjson::Document doc;
  doc.Parse(text.str().c_str());
  return doc;
}

// The largest wave count of the shipped encounters; 3 while the level has none.
int LargestWaveCount() {
  const fs::path file = fs::path(QUILM_SOURCE_DIR) / "Data/Levels/Level2/encounters.json";
  if (!fs::exists(file)) return 3;
  int most = 0;
  const rapidjson::Document doc = ReadDocument(file);
  for (const auto& encounter : doc["value0"].GetArray()) {
    most = std::max(most, static_cast<int>(encounter["waves_"].Size()));
  }
  // Also covers a file whose list is empty or whose encounters have no waves.
  return most > 0 ? most : 3;
}

// The "Kodamatype_" of every spirit's behaviour file.
std::set<int> SpiritKinds() {
  std::set<int> kinds;
  for (const auto& entry : fs::directory_iterator(fs::path(QUILM_SOURCE_DIR) / "Data/Objects")) {
    const fs::path file = entry.path() / "Behavior.json";
    const std::string name = entry.path().filename().string();
    // Takes folders whose name starts with "Kodama" and that hold a behaviour file, but not the
    // tree, which shares the prefix.
    if (name.rfind("Kodama", 0) != 0 || name == "KodamaTree" || !fs::exists(file)) continue;
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    const size_t at = s.find("\"Kodamatype_\":");
    // The searched key with its quotes and colon is 14 characters long, so the number starts after
    // it. stoi skips blanks and stops at the first character that is no digit: "Kodamatype_": 2,
    // gives 2.
    if (at != std::string::npos) kinds.insert(std::stoi(s.substr(at + 14)));
  }
  return kinds;
}

class ShippedHudLayersTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    DataPaths() = {PathEntry{"DataFolder", "UI", std::string(QUILM_RUN_DIR) + "/Data/UI"}};
    UIManager::GetInstance()->LoadLayers();
  }
  // The pointers stay owned by the layer and hold only until the layers are loaded again.
  template <class T>
  std::vector<T*> Of(int layer) {
    std::vector<T*> found;
    for (const auto& e : UIManager::GetInstance()->layers_[layer]->elements_) {
      if (auto* t = dynamic_cast<T*>(e.get())) found.push_back(t);
    }
    return found;
  }
  std::set<std::string> Animations() const {
    std::vector<AnimationData> list;
    ReadJsonFile(std::string(QUILM_RUN_DIR) + "/Data/AllAnimations.json", list);
    std::set<std::string> names;
    for (const AnimationData& a : list) names.insert(a.animationName_);
    return names;
  }
};

TEST_F(ShippedHudLayersTest, InGameHoldsTheHeartsBothBarsASpiritLightPerKindAndAMarkerPerWave) {
  // Fatal on failure, because the lines below index the first heart.
  ASSERT_EQ(Of<Heart>(UILayerIndex::InGame).size(), 1u);
  const std::set<std::string> animations = Animations();
  for (int state : {2, 3}) EXPECT_TRUE(animations.count(Of<Heart>(UILayerIndex::InGame)[0]->textureNames_[state]));

  // A multiset, so a second bar of the same type fails as well as a missing one.
  std::multiset<int> bars;
  for (ProgressBar* bar : Of<ProgressBar>(UILayerIndex::InGame)) bars.insert(bar->barType_);
  EXPECT_EQ(bars, (std::multiset<int>{0, 1}));

  // A set, as several lights may share a kind; what counts is that the kinds match those of the
  // spirits exactly.
  std::set<int> lights;
  for (KodamaUI* light : Of<KodamaUI>(UILayerIndex::InGame)) lights.insert(light->kodamaType_);
  EXPECT_EQ(lights, SpiritKinds());

  std::set<int> waves;
  for (WaveTracker* marker : Of<WaveTracker>(UILayerIndex::InGame)) {
    waves.insert(marker->waveNum_);
    for (int state : {1, 3}) EXPECT_TRUE(animations.count(marker->textureNames_[state])) << marker->waveNum_;
  }
  // Waves are numbered from 1: with a largest count of 3 the markers must cover 1, 2 and 3 and no
  // others.
  std::set<int> expected;
  for (int w = 1; w <= LargestWaveCount(); ++w) expected.insert(w);
  EXPECT_EQ(waves, expected);
}

TEST_F(ShippedHudLayersTest, SettingsAndControlsHoldTheirWidgetsInsideThePagesMiddleBand) {
  std::multiset<int> buses;
  for (Slider* s : Of<Slider>(UILayerIndex::Settings)) buses.insert(s->audiobus_);
  EXPECT_EQ(buses, (std::multiset<int>{0, 2, 4, 10}));
  std::set<std::string> toggles;
  for (ToggleButton* t : Of<ToggleButton>(UILayerIndex::Settings)) toggles.insert(t->action_);
  EXPECT_EQ(toggles, (std::set<std::string>{"Fullscreen", "Tutorial"}));

  std::set<int> slots;
  for (RemappableButton* b : Of<RemappableButton>(UILayerIndex::Controls)) slots.insert(b->key_);
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));

  for (int layer : {UILayerIndex::Settings, UILayerIndex::Controls}) {
    for (const auto& e : UIManager::GetInstance()->layers_[layer]->elements_) {
      if (e->type_ == 0) continue;  // the pages' own buttons keep to the strips above and below
      // Screen heights run from -1 to 1 and 1080 view units make up half of that, so a scale of
      // 108 reaches 0.1 above and below the centre.
      const float halfHeight = e->scale_.y / 1080.0f;
      EXPECT_GE(e->position_.y - halfHeight, -0.6f) << e->textureName_;
      EXPECT_LE(e->position_.y + halfHeight, 0.55f) << e->textureName_;
      EXPECT_LE(e->layer_, 25) << e->textureName_;
    }
  }
}

}  // namespace
