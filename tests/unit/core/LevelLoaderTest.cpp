/*
 * Checks how level folders become LevelTable entries and how LoadLevel turns one entry into live
 * objects in the GameObjectManager. Tests either write objects.json files under the fixture's
 * folder and call LoadLevels first, or fill LevelTable directly, and then call LoadLevel with the
 * level's number. The record's type_ selects a factory, which gets the record's name and returns
 * the object to place. The table, the factories and the manager are reached through global
 * functions, so what one step leaves there is seen by the next. Skipped objects are judged by the
 * text LoadLevel prints to stderr.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <new>
#include <stdexcept>

#include "core/EObject.h"
#include "core/EngineException.h"
#include "core/FatalError.h"
#include "core/GameObjectManager.h"
#include "core/LevelLoader.h"
#include "core/Physics.h"
#include "support/ObjectFixture.h"

namespace {

// The array sits under value0, the name cereal gives a first value that was written without one.
// Empty rows give an empty array, which is a valid level with no objects.
std::string Records(const std::string& rows) { return "{\"value0\": [" + rows + "]}"; }

// The name goes in unescaped, so it must hold no quotes or backslashes. z is fixed at 0.25, a
// value other than the default 0, so that a test can tell it was really read.
std::string Row(int type, const std::string& name, float x, float y) {
  return "{\"type_\": " + std::to_string(type) + ", \"name_\": \"" + name + "\", \"pos_\": {\"x\": " +
         std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"z\": 0.25, \"w\": 1}}";
}

class LevelLoaderTest : public ::testing::Test {
 protected:
  // Factories outlive the test, and the ones set for type 7 capture the test's locals by
  // reference, so a factory left behind would refer to dead variables.
  void TearDown() override { SetObjectFactory(7, nullptr); }
  ObjectFixture data_;
};

TEST_F(LevelLoaderTest, LevelsAreNumberedInNameOrder) {
  const TempDir& dir = data_.dir();
  // LevelB is written before LevelA, so the numbering cannot pass by following the order of
  // creation. Numbers start at 1: LevelA with one record is 1, LevelB with two is 2 and the empty
  // LevelC is 3.
  dir.Write("Levels/LevelB/objects.json", Records(Row(2, "Rock1", 0, 0) + "," + Row(2, "Rock1", 1, 1)));
  dir.Write("Levels/LevelA/objects.json", Records(Row(2, "Rock1", 0, 0)));
  dir.Write("Levels/LevelC/objects.json", Records(""));
  dir.Write("Levels/notes.txt", "stray files are not levels");
  LoadLevels(dir.path() + "/Levels");
  ASSERT_EQ(LevelTable().size(), 3u);
  EXPECT_EQ(LevelTable()[1].size(), 1u);
  EXPECT_EQ(LevelTable()[2].size(), 2u);
  EXPECT_EQ(LevelTable()[2][1].name_, "Rock1");
  EXPECT_FLOAT_EQ(LevelTable()[2][1].pos_.z, 0.25f);
  EXPECT_TRUE(LevelTable()[3].empty());
}

TEST_F(LevelLoaderTest, BrokenLevelsStopTheRead) {
  const TempDir& dir = data_.dir();
  EXPECT_THROW(LoadLevels(dir.path() + "/Missing"), std::filesystem::filesystem_error);
  // The folder counts as a level although it has no objects.json, so the read fails instead of
  // passing over it.
  dir.Write("Levels/Level1/other.json", "{}");
  EXPECT_THROW(LoadLevels(dir.path() + "/Levels"), cereal::Exception);
}

TEST_F(LevelLoaderTest, LoadLevelReplacesTheObjectsAndPlacesThem) {
  data_.Define("Rock1");
  data_.Define("Tree1", {{"SquareCollider", ObjectFixture::Box(false, 10, 10)}});
  // Types 2 and 1 are built as EObject and IObject, while 4 and 7 have no factory here. The
  // survivors keep the record order, so Rock1 is at index 0 and Tree1 at index 1.
  LevelTable()[1] = {{2, "Rock1", {5, 6, 0.25f, 1}}, {4, "Overlay", {}}, {7, "Odd", {}},
                     {1, "Tree1", {-3, 4, 0, 0}}};
  GameObjectManager* manager = GameObjectManager::GetInstance();
  // This object is there before the load; if LoadLevel did not clear the manager first, the count
  // below would be 3.
  manager->AddObject(new EObject("Rock1"));
  LoadLevel(1);
  ASSERT_EQ(manager->objects_.size(), 2u);  // types without a factory are skipped
  GameObject* rock = manager->objects_[0];
  EXPECT_EQ(rock->type_, ObjectType::EObject);
  EXPECT_EQ(rock->Position(), glm::vec4(5, 6, 0.25f, 1));
  // Physics keeps a translation of its own, and placing the object has to set that one as well as
  // the position.
  EXPECT_EQ(rock->Get<Physics>()->oldTranslation_, glm::vec4(5, 6, 0.25f, 1));
  EXPECT_EQ(manager->objects_[1]->type_, ObjectType::IObject);
  EXPECT_EQ(manager->objects_[1]->name_, "Tree1");

  LoadLevel(4);  // not in the table: everything goes, nothing comes
  EXPECT_TRUE(manager->objects_.empty());
}

TEST_F(LevelLoaderTest, RegisteredFactoriesBuildTheirTypesAndUnbuildableObjectsAreSkippedAndNamed) {
  data_.Define("Rock1");
  std::vector<std::string> asked;
  SetObjectFactory(7, [&](const std::string& name) -> GameObject* {
    asked.push_back(name);
    if (name == "Throws") throw cereal::Exception("no such thing");
    return new EObject("Rock1");
  });
  const TempDir& dir = data_.dir();
  // Five records, of which NoFiles and Throws fail. Seven and the two Rock1 records remain, which
  // gives the 3 objects expected below; the last record shows that building goes on after a
  // failure.
  dir.Write("Levels/Level1/objects.json",
            Records(Row(7, "Seven", 0, 0) + "," + Row(2, "Rock1", 0, 0) + "," + Row(2, "NoFiles", 0, 0) + "," +
                    Row(7, "Throws", 0, 0) + "," + Row(2, "Rock1", 1, 1)));
  LoadLevels(dir.path() + "/Levels");
  testing::internal::CaptureStderr();
  LoadLevel(1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(asked, (std::vector<std::string>{"Seven", "Throws"}));
  EXPECT_EQ(GameObjectManager::GetInstance()->objects_.size(), 3u);  // the rest of the level is built
  const std::string file = dir.path() + "/Levels/Level1/objects.json: object ";
  EXPECT_NE(said.find(file + "\"NoFiles\" was skipped: "), std::string::npos) << said;
  EXPECT_NE(said.find(file + "\"Throws\" was skipped: no such thing\n"), std::string::npos) << said;
}

TEST_F(LevelLoaderTest, AnObjectPlacedOutOfTheGamesBoundsIsSkippedNamingTheValue) {
  data_.Define("Rock1");
  const TempDir& dir = data_.dir();
  dir.Write("Levels/Level1/objects.json", Records(Row(2, "Rock1", 250000, 0) + "," + Row(2, "Rock1", 10, 20)));
  LoadLevels(dir.path() + "/Levels");
  testing::internal::CaptureStderr();
  LoadLevel(1);
  const std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(GameObjectManager::GetInstance()->objects_.size(), 1u);
  EXPECT_EQ(GameObjectManager::GetInstance()->objects_[0]->Position().x, 10.0f);
  // The whole captured text is compared, so the good record at (10, 20) must print nothing.
  EXPECT_EQ(said, dir.path() + "/Levels/Level1/objects.json: object \"Rock1\" was skipped: "
                               "pos_.x 250000 is not a position the game can use (-100000 to 100000)\n");
}

TEST_F(LevelLoaderTest, OnlyDataErrorsSkipAnObjectAndAnyOtherGoesOnUp) {
  // With skipped true, LoadLevel must swallow the error and name the object; with false, the
  // exception must reach the caller and no skip message may appear.
  struct Case {
    const char* what;
    std::function<void()> fail;
    bool skipped;
  };
  const Case cases[] = {
      {"the game's error", [] { throw EngineException(49, "no module"); }, true},
      {"the serialiser's", [] { throw cereal::Exception("bad JSON"); }, true},
      {"the file system's",
       [] { throw std::filesystem::filesystem_error("unreadable", std::make_error_code(std::errc::io_error)); }, true},
      {"a stop", [] { throw FatalError("a file the game cannot do without", "Data/AllMeshes.json"); }, false},
      {"memory run out", [] { throw std::bad_alloc(); }, false},
      {"a fault of the code", [] { throw std::logic_error("bug"); }, false},
  };
  LevelTable()[1] = {{7, "Odd", {}}};
  for (const Case& c : cases) {
    // The factory is set anew for each case because it refers to the loop's c. Every fail throws,
    // so the return only satisfies the signature.
    SetObjectFactory(7, [&](const std::string&) -> GameObject* {
      c.fail();
      return nullptr;
    });
    testing::internal::CaptureStderr();
    bool escaped = false;
    try {
      LoadLevel(1);
    } catch (...) {
      escaped = true;
    }
    // The capture is ended after the catch, so stderr is given back whether or not LoadLevel
    // threw.
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(escaped, !c.skipped) << c.what;
    EXPECT_EQ(said.find("\"Odd\" was skipped") != std::string::npos, c.skipped) << c.what << ": " << said;
  }
}

}  // namespace
