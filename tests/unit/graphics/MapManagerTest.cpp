/*
 * Checks how map folders become square grids of chunks and how a world position finds its chunk.
 * LoadMap lists a folder, sorts the chunk names, takes the chunk size from the texture record of
 * the first one and appends to several vectors that share the layer index. GetChunk and
 * IsoDepthScale then work from those vectors alone. Texture sizes are registered by hand in the
 * TextureManager singleton, so the chunk files can be empty.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/EngineException.h"
#include "core/FatalError.h"
#include "graphics/textures/MapManager.h"
#include "graphics/textures/TextureManager.h"
#include "support/TempDir.h"

namespace {

TEST(CompareChunkNames, ShorterFirstThenSignedBytes) {
  struct Case { const char* a; const char* b; bool before; };
  // Length decides before content, so Map_9 precedes Map_10, which plain string order would
  // reverse. Bytes compare as signed: 0xC3 is -61 and comes before 'a', which is 97. Equal names
  // give false, as a sort predicate must.
  const Case cases[] = {
      {"Map_9", "Map_10", true}, {"Map_10", "Map_9", false}, {"Map_10", "Map_11", true},
      {"Map_2", "Map_2", false}, {"b", "a", false},          {"", "", false},
      {"", "a", true},           {"\xC3", "a", true},        {"a", "\xC3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CompareChunkNames(c.a, c.b), c.before) << c.a << " / " << c.b;
}

// Map folders of n empty chunk files, their sizes registered without GL.
class Maps : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the first chunk of each map has a record, and its size stands for all the others.
    Register("Floor_1", 2048, 2048);
    Register("Shade_1", 300, 250);
  }
  static void Register(const std::string& name, int32_t width, int32_t height) {
    Texture record;
    record.width_ = width;
    record.height_ = height;
    TextureManager::GetInstance()->AddTextureRecord(name, record);
  }
  void AddMap(const std::string& name, int chunks) {
    for (int i = 1; i <= chunks; ++i) dir.Write(name + "/" + name + "_" + std::to_string(i) + ".png", "");
  }
  MapManager Make() { return MapManager(dir.path()); }

  TempDir dir;
};

TEST_F(Maps, SixteenChunksSortNumericallyIntoAFourByFourGrid) {
  AddMap("Floor", 16);
  // Neither the hidden file nor the one in the subfolder may be counted. Either would make 17
  // chunks, which is no square, and the load would be refused.
  dir.Write("Floor/.hidden.png", "");
  dir.Write("Floor/sub/Floor_99.png", "");
  MapManager maps = Make();
  maps.LoadMap("Floor");

  ASSERT_EQ(maps.chunkNames_.size(), 1u);
  const std::vector<std::string>& names = maps.chunkNames_[0];
  ASSERT_EQ(names.size(), 16u);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(names[i], "Floor_" + std::to_string(i + 1));
  EXPECT_EQ(maps.grids_[0], glm::vec2(4, 4));
  EXPECT_EQ(maps.chunkSizes_[0], glm::vec2(2048, 2048));
  EXPECT_EQ(maps.mapSizes_[0], glm::vec2(8192, 8192));
  EXPECT_EQ(maps.mapNames_, std::vector<std::string>{"Floor"});
  EXPECT_FLOAT_EQ(maps.IsoDepthScale(), 8192.0f);

  struct Case { float x, y; const char* chunk; };
  // The map is centred on the origin, so x and y run from -4096 to 4096 and cells are numbered row
  // by row. For (0, 0) both column and row are 4096 / 2048 = 2, and 2 * 4 + 2 is index 10, the
  // name Floor_11. At x = 4096 the division gives column 4, which is held at 3.
  const Case cases[] = {
      {-4096, -4096, "Floor_1"}, {100, -4000, "Floor_3"}, {-2049, -4096, "Floor_1"},
      {0, 0, "Floor_11"},        {-4096, 4096, "Floor_13"}, {4096, 4096, "Floor_16"},  // edges: last cell
      {4096, -4096, "Floor_4"},
  };
  for (const Case& c : cases) EXPECT_EQ(maps.GetChunk(0, c.x, c.y), c.chunk) << c.x << "," << c.y;
}

TEST_F(Maps, PositionsOffTheMapAndUnknownLayersAreRefused) {
  AddMap("Floor", 16);
  MapManager maps = Make();
  // With no map loaded the answer is an empty name, before layer or position is looked at.
  EXPECT_EQ(maps.GetChunk(5, 1e9f, 1e9f), "");  // nothing loaded yet
  maps.LoadMap("Floor");

  struct Case { unsigned layer; float x, y; int code; std::string message; };
  const Case cases[] = {
      {0, 4096.5f, 0, 58, "GetChunk: tried to access x value outside of map!"},
      {0, -4096.5f, 0, 58, "GetChunk: tried to access x value outside of map!"},
      {0, 0, 4096.5f, 59, "GetChunk: tried to access y value outside of map!"},
      {0, 0, -5000, 59, "GetChunk: tried to access y value outside of map!"},
      {1, 0, 0, 60, ", line 210: tried to access invalid map layer!"},
      {3, 0, 0, 60, ", line 210: tried to access invalid map layer!"},
  };
  for (const Case& c : cases) {
    try {
      maps.GetChunk(c.layer, c.x, c.y);
      ADD_FAILURE() << "no exception for " << c.layer << " " << c.x << "," << c.y;
    } catch (const EngineException& e) {
      EXPECT_EQ(e.code_, c.code);
      // The subtraction in the next check is unsigned, so a message shorter than the expected text
      // would wrap around. Only the tail is compared, since the text for code 60 begins with
      // details of the call.
      ASSERT_GE(e.message_.size(), c.message.size());
      EXPECT_EQ(e.message_.substr(e.message_.size() - c.message.size()), c.message);
      if (c.code == 60) {
        EXPECT_NE(e.message_.find("MapManager::GetChunk("), std::string::npos);
      }
    }
  }
}

TEST_F(Maps, LoadingAMapTwiceWritesItsLineAndChangesNothing) {
  AddMap("Floor", 16);
  AddMap("Shade", 1);
  MapManager maps = Make();
  maps.LoadMap("Floor");
  maps.LoadMap("Shade");
  testing::internal::CaptureStdout();
  maps.LoadMap("Floor");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Attempted to load duplicate map Floor.\n\n");
  EXPECT_EQ(maps.mapNames_, (std::vector<std::string>{"Floor", "Shade"}));
  EXPECT_EQ(maps.chunkNames_.size(), 2u);
  EXPECT_EQ(maps.mapSizes_[1], glm::vec2(300, 250));
  // A single chunk makes a 1 by 1 grid, and this point lies exactly on its right and lower-y
  // edges, which still belong to the map.
  EXPECT_EQ(maps.GetChunk(1, 150, -125), "Shade_1");
  EXPECT_FLOAT_EQ(maps.IsoDepthScale(), 8192.0f);  // map 0 only
}

TEST_F(Maps, AFolderThatIsNotASquareOfChunksIsRefusedByName) {
  AddMap("Three", 3);
  AddMap("Two", 2);
  dir.Write("Empty/.keep", "");
  MapManager maps = Make();
  // Three and two are not squares. "Empty" holds only a hidden file and so counts as zero chunks,
  // which is refused although zero is a square number, and "Missing" has no folder at all.
  for (const char* name : {"Three", "Two", "Empty", "Missing"}) {
    try {
      maps.LoadMap(name);
      ADD_FAILURE() << name << " was accepted";
    } catch (const EngineException& e) {
      EXPECT_NE(e.message_.find(dir.path() + "/" + name), std::string::npos) << e.message_;
    }
  }
  EXPECT_TRUE(maps.mapNames_.empty());
  EXPECT_TRUE(maps.chunkNames_.empty());
  EXPECT_FLOAT_EQ(maps.IsoDepthScale(), 0.0f);
}

TEST_F(Maps, AnUnregisteredFirstChunkAddsNothing) {
  AddMap("Unknown", 4);
  MapManager maps = Make();
  try {
    maps.LoadMap("Unknown");
    FAIL() << "no exception";
  } catch (const EngineException& e) {
    // Four chunks pass the square check, so the failure comes from looking up the size of
    // Unknown_1. Nothing may be appended before that succeeds, or the vectors would no longer
    // agree on the layer index.
    EXPECT_EQ(e.code_, 38);
  }
  EXPECT_TRUE(maps.mapNames_.empty());
  EXPECT_TRUE(maps.grids_.empty());
}

TEST_F(Maps, TheRegistryLoadsTheThreeGameMapsOrIsNotCreated) {
  const std::filesystem::path home = std::filesystem::current_path();
  // The registry uses paths relative to the working directory. That directory belongs to the whole
  // process, so it is put back below once the maps are loaded.
  std::filesystem::current_path(dir.path());
  const std::string root = "Assets/Environment/Backgrounds/";
  for (const char* name : {"Overworld1", "OverworldShadow", "TutorialShadow"}) {
    dir.Write(root + name + "/" + name + "_1.png", "");
    Register(std::string(name) + "_1", 64, 32);
  }
  dir.Write(root + "TutorialShadow/TutorialShadow_2.png", "");  // 2 chunks: refused

  EXPECT_FALSE(MapManager::Exists());
  EXPECT_THROW(MapManager::GetInstance(), FatalError);  // a level without its floor would only look alive
  // The failed attempt must not leave a half-filled instance behind. The next GetInstance then
  // tries again and succeeds once the extra chunk is gone.
  EXPECT_FALSE(MapManager::Exists());

  std::filesystem::remove(root + "TutorialShadow/TutorialShadow_2.png");
  MapManager* maps = MapManager::GetInstance();
  std::filesystem::current_path(home);
  EXPECT_TRUE(MapManager::Exists());
  EXPECT_EQ(maps->mapNames_, (std::vector<std::string>{"Overworld1", "OverworldShadow", "TutorialShadow"}));
  // With chunks of 64 by 32 this shows that the scale is the height of map 0, which the square
  // Floor map cannot tell apart from its width.
  EXPECT_FLOAT_EQ(maps->IsoDepthScale(), 32.0f);
  EXPECT_EQ(MapManager::GetInstance(), maps);
}

}  // namespace
