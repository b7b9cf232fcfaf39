// Walks the staged run-time tree: every picture a list names must exist and
// decode, every name the game or its data asks for must resolve.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <rapidjson/document.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "graphics/animation/AnimationData.h"
#include "graphics/textures/TextureInfo.h"

namespace fs = std::filesystem;

namespace {

const std::string kRun = QUILM_RUN_DIR;
// Each facing is appended to a state name, as in PlayerIdleNE, so the spelling matters and the
// order does not.
const char* const kFacings[8] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};

// Binary mode keeps line endings as they are on disk, so two results can be compared byte for
// byte. A file that cannot be opened comes back as an empty string rather than an error, so a
// caller that must tell the two apart has to check that the file exists.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The four lists as the game reads them from the run-time tree.
class StagedAssets : public ::testing::Test {
 protected:
  // Runs once for the whole suite. Each loader leaves its result in a global list, which is copied
  // here for the tests to read.
  static void SetUpTestSuite() {
    LoadSplashTextureList(kRun + "/Data/SplashAndLoadingTextures.json");
    splashTextures_ = SplashAndLoadingTextures;
    LoadTextureList(kRun + "/Data/AllTextures.json");
    allTextures_ = AllTextures;
    LoadSplashAnimationList(kRun + "/Data/SplashAndLoadingAnimations.json");
    splashAnims_ = SplashAndLoadingAnimations;
    LoadAnimationList(kRun + "/Data/AllAnimations.json");
    allAnims_ = AllAnimations;
    // Splash entries go in first by assignment, and emplace then leaves existing keys alone, so a
    // name held by both lists keeps its splash entry.
    for (const TextureInfo& t : splashTextures_) textures_[t.name_] = t;
    for (const TextureInfo& t : allTextures_) textures_.emplace(t.name_, t);
    for (const AnimationData& a : splashAnims_) anims_[a.animationName_] = a;
    for (const AnimationData& a : allAnims_) anims_.emplace(a.animationName_, a);
  }

  static bool IsTexture(const std::string& n) { return textures_.count(n) != 0; }
  // Says only that the frame data is listed. The sheet of the same name is a separate entry, which
  // is why callers pair this with IsTexture.
  static bool IsAnimation(const std::string& n) { return anims_.count(n) != 0; }

  // Static because gtest makes a new fixture object for each test, while SetUpTestSuite fills
  // these once.
  static std::vector<TextureInfo> splashTextures_, allTextures_;
  static std::vector<AnimationData> splashAnims_, allAnims_;
  static std::map<std::string, TextureInfo> textures_;
  static std::map<std::string, AnimationData> anims_;
};

std::vector<TextureInfo> StagedAssets::splashTextures_, StagedAssets::allTextures_;
std::vector<AnimationData> StagedAssets::splashAnims_, StagedAssets::allAnims_;
std::map<std::string, TextureInfo> StagedAssets::textures_;
std::map<std::string, AnimationData> StagedAssets::anims_;

TEST_F(StagedAssets, EveryListedImageDecodesIntoWholeCells) {
  // Joins the raw lists instead of walking textures_, since the map would already have folded
  // repeated names into one entry.
  std::vector<TextureInfo> all = splashTextures_;
  all.insert(all.end(), allTextures_.begin(), allTextures_.end());
  std::set<std::string> names;
  for (const TextureInfo& t : all) EXPECT_TRUE(names.insert(t.name_).second) << "listed twice: " << t.name_;

  // Guards faults alone. The workers only read all, which does not change while they run.
  std::mutex m;
  std::vector<std::string> faults;
  // The shared work counter. Each worker takes the next index with one atomic increment, so no
  // picture is decoded twice and a slow one does not hold up the others.
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  // hardware_concurrency may return 0 when the count is unknown, so at least two workers are
  // started.
  for (unsigned k = 0; k < std::max(2u, std::thread::hardware_concurrency()); ++k)
    pool.emplace_back([&] {
      for (size_t i = next++; i < all.size(); i = next++) {
        const TextureInfo& t = all[i];
        int w = 0, h = 0, c = 0;
        // The 4 asks for four channels whatever the file holds; w and h are still the picture's
        // own size.
        unsigned char* px = stbi_load((kRun + "/" + t.path_).c_str(), &w, &h, &c, 4);
        std::string fault;
        // The null test must come first: after a failed load w and h can still be 0, and 0 leaves
        // no remainder. For a decoded sheet 1024 wide with 5 columns, 1024 % 5 is 4, so it is
        // reported.
        if (!px) fault = t.name_ + ": " + t.path_ + " is missing or does not decode";
        else if (w % t.cols_ || h % t.rows_) fault = t.name_ + ": size not a whole grid of its cells";
        // Accepts null, so the failed load needs no branch. Freeing inside the loop keeps each
        // worker to one decoded picture at a time.
        stbi_image_free(px);
        if (!fault.empty()) {
          std::lock_guard<std::mutex> lock(m);
          faults.push_back(fault);
        }
      }
    });
  // After the joins no worker can touch faults, so it is read below without the lock.
  for (std::thread& t : pool) t.join();
  // Failures are raised here on the test's own thread, because gtest's assertions are not
  // thread-safe on every platform. Their order follows the workers' timing and can change between
  // runs.
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST_F(StagedAssets, EveryAnimationHasASheetHoldingItsFrames) {
  // The sheets are a parameter so that the same check can run against the splash textures alone or
  // against both lists merged.
  auto check = [](const std::vector<AnimationData>& list, const std::map<std::string, TextureInfo>& sheets) {
    for (const AnimationData& a : list) {
      auto it = sheets.find(a.animationName_);
      if (it == sheets.end()) {
        ADD_FAILURE() << a.animationName_ << " has no texture in its list";
        continue;
      }
      // Spare cells are allowed: a sheet of 4 rows and 4 columns passes with 15 or 16 frames and
      // fails with 17.
      EXPECT_GE(it->second.rows_ * it->second.cols_, a.maxFrames_) << a.animationName_;
      // A death must play once and stop, whoever it belongs to; the match is on the word anywhere
      // in the name.
      if (a.animationName_.find("Death") != std::string::npos) {
        EXPECT_FALSE(a.isLooping_) << a.animationName_;
      }
    }
  };
  std::map<std::string, TextureInfo> splash;
  for (const TextureInfo& t : splashTextures_) splash[t.name_] = t;
  // The loading screen plays its animations before the rest is loaded.
  check(splashAnims_, splash);
  // Uses the merged map, so an animation from the main list may have its sheet in the splash list.
  check(allAnims_, textures_);
}

TEST_F(StagedAssets, NamesTheGameAsksForExist) {
  // These must be in the splash list itself; being in the main list is not enough.
  std::vector<std::string> splash = {"Splash", "FMOD", "VORK", "FadeBG", "FadeBlack", "loadingscreen",
                                     "ui_CooldownBar", "ui_Cursor"};
  std::vector<std::string> textures = {
      "character_shadow", "ui_Minimap", "ui_MinimapTutorial", "ui_MinimapBorder", "ui_MinimapPlayer",
      "ui_MinimapKodama", "ui_MinimapEnemy", "ui_MinimapTree", "ui_MinimapBarrier", "ui_MinimapCompass",
      "ui_PlayerCursorArrow", "ui_EnemyCursorArrow", "ui_MainMenu01", "vfx_MainMenuCharacterLighting",
      "Background", "ElderKodama02", "WinScreen", "cloud_1", "cloud_2", "cloud_3", "ui_Pause01",
      "ui_QuitConfirmation01", "ui_Credits01", "ui_Credits02", "KodamaTree"};
  std::vector<std::string> anims = {"PlayerRespawn", "PlayerDash", "vfx_PlayerDashAttack",
                                    "PlayerProjectileRangedAttackHit"};
  // Adds four names, such as EnemyProjectileRangedAttackMiss. The Hit form is asked for only for
  // the player, in the list above.
  for (const char* p : {"PlayerProjectile", "EnemyProjectile"}) {
    anims.push_back(std::string(p) + "RangedAttack");
    anims.push_back(std::string(p) + "RangedAttackMiss");
  }
  // For i = 1 this asks for Kodama1Idle, Kodama1Cower, vfx_KodamaHouse01 and the eight
  // Kodama1Follow names. Kodama1FollowSE is also put in splash, so it has to be available early.
  for (int i = 1; i <= 5; ++i) {
    std::string k = "Kodama" + std::to_string(i);
    splash.push_back(k + "FollowSE");
    anims.push_back(k + "Idle");
    anims.push_back(k + "Cower");
    anims.push_back("vfx_KodamaHouse0" + std::to_string(i));
    for (const char* f : kFacings) anims.push_back(k + "Follow" + f);
  }
  for (const char* f : kFacings)
    for (const char* a : {"Idle", "Run", "Dash", "Death"}) anims.push_back(std::string("Player") + a + f);
  for (const char* e : {"Basmu", "Fly"})
    for (const char* a : {"Idle", "Run", "Attack", "Death", "Anticipation"}) {
      // Every state is needed both bare and with each facing: BasmuRun as well as BasmuRunE to
      // BasmuRunSE, nine names a state.
      anims.push_back(std::string(e) + a);
      for (const char* f : kFacings) anims.push_back(std::string(e) + a + f);
    }
  // Built from the splash lists alone, because textures_ and anims_ would also accept names found
  // only in the main lists.
  std::set<std::string> splashNames;
  for (const TextureInfo& t : splashTextures_) splashNames.insert(t.name_);
  std::set<std::string> splashAnimNames;
  for (const AnimationData& a : splashAnims_) splashAnimNames.insert(a.animationName_);
  for (const std::string& n : splash) EXPECT_TRUE(splashNames.count(n)) << n << " is not in the splash list";
  for (int i = 1; i <= 5; ++i)
    EXPECT_TRUE(splashAnimNames.count("Kodama" + std::to_string(i) + "FollowSE")) << i;
  for (const std::string& n : textures) EXPECT_TRUE(IsTexture(n)) << n;
  // An animation needs both its frame data and a sheet under the same name.
  for (const std::string& n : anims) EXPECT_TRUE(IsAnimation(n) && IsTexture(n)) << n;
  // The ending renames the burning scenery to its healed form.
  for (const auto& [name, info] : textures_) {
    // rfind with position 0 is a starts-with test. Dropping the five letters of ember turns
    // embermossRock1 into mossRock1, while the other branch turns emberTree1 into normTree1.
    if (name.rfind("embermossRock", 0) == 0) {
      EXPECT_TRUE(IsTexture(name.substr(5))) << name;
    } else if (name.rfind("emberTree", 0) == 0 || name.rfind("emberRock", 0) == 0) {
      EXPECT_TRUE(IsTexture("norm" + name.substr(5))) << name;
    }
  }
}

// Collects every picture name a data file asks for, with what it must be.
void CollectNames(const rapidjson::Value& v, const std::string& file, std::vector<std::pair<std::string, std::string>>& out) {
  // Arrays are looked through and plain values end the recursion, so names are found at any depth.
  if (v.IsArray()) {
    for (const auto& e : v.GetArray()) CollectNames(e, file, out);
    return;
  }
  if (!v.IsObject()) return;
  // Read before the loop because isAnimated_ may come after assets_ in the file, yet it decides
  // what those names must be.
  bool animatedAssets = v.HasMember("isAnimated_") && v["isAnimated_"].IsBool() && v["isAnimated_"].GetBool();
  for (const auto& m : v.GetObject()) {
    std::string key = m.name.GetString();
    const rapidjson::Value& val = m.value;
    // An empty textureName_ or filled_ means no picture and is not collected. A known key with a
    // value of another type falls to the last branch and is walked like any other member.
    if ((key == "textureName_" || key == "filled_") && val.IsString() && val.GetStringLength())
      out.push_back({val.GetString(), "texture"});
    else if (key == "anim_" && val.IsString())
      out.push_back({val.GetString(), "animation"});
    else if (key == "assets_" && val.IsArray()) {
      for (const auto& a : val.GetArray())
        if (a.IsString()) out.push_back({a.GetString(), animatedAssets ? "animation" : "texture"});
    } else if (key == "textureNames_" && val.IsArray()) {
      // Each element is an object with a key and a value. Key 1 in a file with Button in its path
      // asks for an animation; other keys, or other files, ask for a texture.
      for (const auto& e : val.GetArray())
        if (e.IsObject() && e.HasMember("value") && e["value"].IsString()) {
          // A button's hover-start picture is played as an animation.
          bool hover = file.find("Button") != std::string::npos && e.HasMember("key") && e["key"].IsInt() &&
                       e["key"].GetInt() == 1;
          out.push_back({e["value"].GetString(), hover ? "animation" : "texture"});
        }
    } else {
      CollectNames(val, file, out);
    }
  }
}

TEST_F(StagedAssets, DataFilesNameOnlyPicturesThatExist) {
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kRun + "/Data")) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    std::string name = entry.path().filename().string();
    // These two define the texture names, so they are not searched for requests.
    if (name == "AllTextures.json" || name == "SplashAndLoadingTextures.json") continue;
    rapidjson::Document doc;
    std::string text = ReadAll(entry.path());
    doc.Parse(text.c_str());
    // A file that does not parse, an empty one included, ends the test here, and the files after
    // it are not visited.
    ASSERT_FALSE(doc.HasParseError()) << entry.path();
    std::vector<std::pair<std::string, std::string>> wanted;
    CollectNames(doc, entry.path().string(), wanted);
    for (const auto& [n, kind] : wanted) {
      bool ok = kind == "animation" ? IsAnimation(n) && IsTexture(n) : IsTexture(n);
      EXPECT_TRUE(ok) << entry.path().lexically_relative(kRun).string() << " names the " << kind << " \"" << n
                      << "\", which no list holds";
    }
    ++files;
  }
  // Without this, a Data folder with no matching files would pass with nothing checked.
  EXPECT_GT(files, 0);
}

TEST_F(StagedAssets, MapFoldersAreSquareGridsOfListedChunks) {
  for (const char* map : {"Overworld1", "OverworldShadow", "TutorialShadow"}) {
    fs::path dir = fs::path(kRun) / "Assets/Environment/Backgrounds" / map;
    ASSERT_TRUE(fs::is_directory(dir)) << dir;
    std::vector<fs::path> chunks;
    // Every regular file counts as a chunk, so a stray file upsets the count and has no texture
    // entry.
    for (const auto& e : fs::directory_iterator(dir))
      if (e.is_regular_file()) chunks.push_back(e.path());
    // Finds the smallest n whose square reaches the count. 16 chunks stop at n = 4 and match; 15
    // also stop at 4, and 16 is not 15.
    size_t n = 0;
    while (n * n < chunks.size()) ++n;
    EXPECT_EQ(n * n, chunks.size()) << map;
    // A negative width means no chunk has been measured yet. The first one visited becomes the
    // reference, so the unspecified directory order does not matter.
    int w0 = -1, h0 = -1;
    for (const fs::path& p : chunks) {
      std::string stem = p.stem().string();
      auto it = textures_.find(stem);
      ASSERT_NE(it, textures_.end()) << stem << " is not in the texture list";
      EXPECT_EQ(it->second.rows_ * it->second.cols_, 1u) << stem;
      int w, h, c;
      // Reads the size without decoding the pixels; decoding is covered by the test of the listed
      // images.
      ASSERT_TRUE(stbi_info(p.string().c_str(), &w, &h, &c)) << p;
      if (w0 < 0) {
        w0 = w;
        h0 = h;
      }
      EXPECT_TRUE(w == w0 && h == h0) << stem << " differs in size from the other chunks";
    }
  }
}

TEST_F(StagedAssets, TheFontHasEveryPrintableAsciiGlyph) {
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(lib, (kRun + "/Assets/UI/Brenlow's_Cuneiform_ttf/prj-Regular-SVG.ttf").c_str(), 0, &face), 0);
  // Covers space (32) to tilde (126), 95 characters. FreeType returns glyph index 0 for a
  // character the font does not map.
  for (int ch = 32; ch < 127; ++ch) EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << "no glyph for " << char(ch);
  // The face goes before the library, since closing the library also destroys its faces and would
  // leave this handle dangling.
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

// The committed lists (and the dirt of the floor map as floor materials) are
// what the game reads; the generator must agree with them.
TEST(AssetLists, CommittedListsMatchTheGenerator) {
  // The generator's output sits beside the run folder: a run folder /b/run gives
  // /b/assetgen/lists. QUILM_RUN_DIR must not end in a slash, or parent_path would only strip the
  // slash.
  const fs::path generated = fs::path(kRun).parent_path() / "assetgen" / "lists";
  for (const char* f : {"AllTextures.json", "SplashAndLoadingTextures.json", "AllAnimations.json",
                        "SplashAndLoadingAnimations.json", "Levels/Level2/floormaterial.json"}) {
    // Needed because ReadAll gives an empty string for a missing file, and two missing files would
    // compare equal.
    ASSERT_TRUE(fs::exists(generated / f)) << generated / f;
    // Compares bytes, not parsed values, so a difference in spacing or line endings fails too.
    EXPECT_EQ(ReadAll(fs::path(QUILM_SOURCE_DIR) / "Data" / f), ReadAll(generated / f))
        << "Data/" << f << " differs from what assetgen writes; run assetgen --lists-only --lists Data";
  }
}

}  // namespace
