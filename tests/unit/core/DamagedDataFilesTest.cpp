// Damaged data files: every reader refuses them with an error that names the
// file, and values that would overflow or allocate without bound
// are refused at load.
#include <gtest/gtest.h>

#include <cereal/types/map.hpp>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/LevelLoader.h"
#include "core/ModuleLoader.h"
#include "gameplay/BoundaryLine.h"
#include "gameplay/FloorMaterial.h"
#include "graphics/animation/AnimationData.h"
#include "core/JsonFile.h"
#include "graphics/animation/VFXData.h"
#include "graphics/particles/EmitterArchetype.h"
#include "graphics/text/MessageData.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/gl/MeshInfo.h"
#include "graphics/textures/TextureInfo.h"
#include "platform/audio/BankFile.h"
#include "support/ObjectFixture.h"
#include "support/TempDir.h"
#include "ui/UIElementFile.h"

namespace {

// The text of what read threw, or "" when it threw nothing.
std::string ErrorText(const std::function<void()>& read) {
  // EngineException is caught first because its text is read from message_, while other standard
  // exceptions give theirs through what().
  try {
    read();
  } catch (const EngineException& e) {
    return e.message_;
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

// A file that cannot be opened yields an empty text here and no error, so callers must check that
// they found what they look for.
std::string Shipped(const std::string& relative) {
  std::ifstream in(std::string(QUILM_RUN_DIR) + "/" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(DamagedDataFiles, EveryReaderNamesTheFile) {
  TempDir dir;
  struct Case {
    const char* what;
    const char* contents;
    std::function<void(const std::string&)> read;
    const char* reason;  // what follows the path
  };
  // The truncated text is 33 characters long and stops inside a string, hence offset 33, the end
  // of the input. The last two rows are well-formed JSON and fail on their values: 1e39 is above
  // the largest float, about 3.4e38, and 4294967295 fits 32 unsigned bits but is far above 16384.
  const Case cases[] = {
      {"truncated", R"({"value0": [{"type_": "Json", "na)", LoadDataPaths,
       "Missing a closing quotation mark in string. (at offset 33)"},
      {"empty", "", LoadDataPaths, "The document is empty. (at offset 0)"},
      {"binary", "\x89PNG\x01\x02", LoadTextureList, "Invalid value. (at offset 0)"},
      {"a root that is no object", "[1, 2]", LoadAnimationList, "the root is not a JSON object"},
      {"wrong type", R"({"value0": [{"name_": "a", "width_": "wide", "height_": 1}]})", LoadMeshList, ""},
      {"missing key", R"({"value0": [{"asymptote_": {"x": 1, "y": 2}, "isometric_": false}]})", LoadBoundaries, ""},
      {"a NaN literal", R"({"value0": [{"asymptote_": {"x": NaN, "y": 2}, "greaterThan_": true, "isometric_": false}]})",
       LoadBoundaries, ""},
      {"a number beyond a float", R"({"value0": [{"name_": "a", "width_": 1e39, "height_": 1}]})", LoadMeshList,
       "mesh a has a size too large for a float"},
      {"a huge grid", R"({"value0": [{"name_": "a", "path_": "a.png", "rows_": 4294967295, "cols_": 2}]})",
       LoadTextureList, "texture a has more than 16384 rows or columns"},
  };
  for (const Case& c : cases) {
    // The rows all write to the same file name, each replacing the one before.
    const std::string path = dir.Write("file.json", c.contents);
    const std::string text = ErrorText([&] { c.read(path); });
    EXPECT_NE(text.find(path + ": "), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.reason), std::string::npos) << c.what << ": " << text;
  }
}

// A file holding one number no level could mean: the reader refuses it,
// naming the file, the record and the value.
TEST(DamagedDataFiles, ANumberOutOfTheGamesBoundsIsRefusedNamingTheFileTheRecordAndTheValue) {
  TempDir dir;
  ObjectFixture objects;
  // Unlike 1e39 in the test above, 1e30 fits a float, so it takes a bound on scales to refuse it.
  objects.Define("Huge", {{"Transform", ObjectFixture::Record("Transform", R"("name_": "Transform",
      "scale_": {"x": 1e30, "y": 1, "z": 1, "w": 1}, "rotation_": 0, "onTop_": false)")}});
  objects.Define("Inside out", {{"SquareCollider", ObjectFixture::Box(false, -40, 10)}});
  objects.Define("Many faced", {{"Graphics", ObjectFixture::Record("Graphics", R"("Module": {}, "name_": "Graphics",
      "textureName_": "t", "meshName_": "square1x1", "animations_": [], "numDirections_": 9)")}});
  // The archetype goes through WriteArchetype, which accepts the negative duration; the refusal is
  // expected when the file is read back.
  EmitterArchetype slow;
  slow.name_ = "Slow";
  slow.assets_ = {"spark"};
  KeyFrame endless;
  endless.minDuration_ = -1.0f;
  slow.frameData_ = {MakeFrameData(endless, std::make_shared<LinearPattern>())};
  WriteArchetype(dir.path() + "/Slow.json", slow);
  // The file is kept apart from the read because the object rows load by name and never mention a
  // path, yet their error must still name the record's file.
  struct Case {
    const char* what;
    std::string file;
    std::function<void()> read;
    std::string said;  // after the file's path
  };
  const std::string animations = dir.Write("AllAnimations.json",
      R"({"value0": [{"animationName_": "Walk", "maxFrames_": 4, "frameDuration_": 1e9, "isLooping_": true}]})");
  const std::string boundaries = dir.Write("boundaries.json",
      R"({"value0": [{"asymptote_": {"x": 1e7, "y": 0}, "greaterThan_": true, "isometric_": false}]})");
  // The other three coordinates are ordinary, so the message must pick out lowerLeft_.y. It prints
  // -2e5 as -200000, while values such as 1e9 come out as 1e+09.
  const std::string floors = dir.Write("floormaterial.json",
      R"({"value0": [{"material_": 1, "isometric_": false, "lowerLeft_": {"x": 0, "y": -2e5}, "upperRight_": {"x": 1, "y": 1}}]})");
  const std::string widget = dir.Write("HugeStatic.json",
      R"({"value0": {"polymorphic_id": 2147483649, "polymorphic_name": "Static", "ptr_wrapper": {"id": 2147483649,
      "data": {"BaseUI": {"type_": 1, "layer_": 8, "textureName_": "t", "position_": {"x": 0, "y": 0},
      "rotation_": 1e9, "scale_": {"x": 1, "y": 1}}}}}})");
  // There is a single hover time, with key 1, so the [1] in the expected message is the entry's
  // key and not its position.
  const std::string button = dir.Write("SlowButton.json",
      R"({"value0": {"polymorphic_id": 2147483649, "polymorphic_name": "Button", "ptr_wrapper": {"id": 2147483649,
      "data": {"BaseUI": {"type_": 1, "layer_": 8, "textureName_": "t", "position_": {"x": 0, "y": 0},
      "rotation_": 0, "scale_": {"x": 1, "y": 1}}, "action_": "Play", "width_": 1, "height_": 1,
      "offset_": {"x": 0, "y": 0}, "textureNames_": [], "animationTimes_": [{"key": 1, "value": -0.2}]}}}})");
  const std::string effect = dir.Write("Far.json",
      R"({"value0": {"anim_": "Far", "isometric_": true, "follows_": true, "offset_": {"x": 0, "y": 1e8, "z": 0, "w": 0}}})");
  // The expected message names this record by its contents_, "Quilm", and not by its map key,
  // "Title".
  const std::string messages = dir.Write("AllMessages.json",
      R"({"value0": [{"key": "Title", "value": {"contents_": "Quilm", "color_": {"x": 1, "y": 1, "z": 1, "w": 1},
      "scaling_": 1e6, "pos_": {"x": 640, "y": 360, "z": 0, "w": 1}}}]})");
  // The last two rows read into these by reference, so they must outlive the loop that runs the
  // cases.
  std::map<std::string, MessageData> readMessages;
  VFXData readEffect;
  // The object rows delete what LoadModule returns, so a module that loads against expectation
  // does not leak; the missing error text then fails the row.
  const Case cases[] = {
      {"an animation's frame time", animations, [&] { LoadAnimationList(animations); },
       "animation Walk: frameDuration_ 1e+09 is not a frame time the game can use (0.0001 to 60)"},
      {"a boundary", boundaries, [&] { LoadBoundaries(boundaries); },
       "asymptote_.x 1e+07 is not a position the game can use (-100000 to 100000)"},
      {"a floor region", floors, [&] { LoadFloorMaterials(floors); }, "lowerLeft_.y -200000 is not a position"},
      {"a particle's keyframe", dir.path() + "/Slow.json", [&] { ReadArchetype(dir.path() + "/Slow.json"); },
       "a keyframe: minDuration_ -1 is not a time the game can use (0 to 3600)"},
      {"an object's scale", objects.dir().path() + "/Huge/Transform.json",
       [] { delete LoadModule("Huge", ModuleType::Transform); }, "scale_.x 1e+30 is not a scale"},
      {"an object's collider", objects.dir().path() + "/Inside out/SquareCollider.json",
       [] { delete LoadModule("Inside out", ModuleType::SquareCollider); }, "width_ -40 is not a size"},
      {"a widget's turn", widget, [&] { CreateUIElement(widget); }, "rotation_ 1e+09 is not an angle"},
      {"a button's hover time", button, [&] { CreateUIElement(button); }, "animationTimes_[1] -0.2 is not a time"},
      {"an object's facings", objects.dir().path() + "/Many faced/Graphics.json",
       [] { delete LoadModule("Many faced", ModuleType::GraphicsModule); },
       "numDirections_ 9 is not a direction count the game can use (0 to 8)"},
      {"an effect's offset", effect, [&] { ReadJsonFile(effect, readEffect); }, "Far: offset_.y 1e+08 is not an offset"},
      {"a message's scaling", messages, [&] { ReadJsonFile(messages, readMessages); },
       "\"Quilm\": scaling_ 1e+06 is not a factor"},
  };
  for (const Case& c : cases) {
    const std::string text = ErrorText(c.read);
    // The path and the reason are searched for separately because the name of a record may stand
    // between them, as "Far" or "a keyframe" could.
    EXPECT_NE(text.find(c.file + ": "), std::string::npos) << c.what << ": " << text;
    EXPECT_NE(text.find(c.said), std::string::npos) << c.what << ": " << text;
  }
}

TEST(DamagedDataFiles, ALevelPositionBeyondAFloatStopsTheLoad) {
  TempDir dir;
  // The y, z and w values are ordinary, so pos_.x is the one number that does not fit a float.
  const std::string path =
      dir.Write("Levels/Level1/objects.json",
                R"({"value0": [{"type_": 1, "name_": "Rock1", "pos_": {"x": 1e39, "y": 0, "z": 0, "w": 0}}]})");
  const std::string text = ErrorText([&] { LoadLevels(dir.path() + "/Levels"); });
  // rfind from position 0 can match only at the start, so the message has to begin with the path;
  // the tables above accept it anywhere.
  EXPECT_EQ(text.rfind(path + ": ", 0), 0u) << text;
}

TEST(DamagedDataFiles, AParticleTotalTheEmitterCannotAllocateIsRefused) {
  // Starts from the shipped emitter and changes one number, so the rest of the file stays as the
  // reader expects it.
  std::string embers = Shipped("Data/Particles/Embers.json");
  const std::string key = "\"minTotal_\": ";
  const size_t at = embers.find(key);
  // Without the key, at + key.size() would wrap round to a small index and the replacement would
  // overwrite the wrong text.
  ASSERT_NE(at, std::string::npos);
  // Replaces what stands between the key and the next comma. The key is 13 characters long, so
  // with a value of 40 the comma is 15 past at, and 15 - 13 = 2 characters are swapped. The new
  // total still fits a 32-bit int, so it parses and is left for the limit of 100000 to refuse.
  embers.replace(at + key.size(), embers.find(',', at) - at - key.size(), "2000000000");
  TempDir dir;
  const std::string path = dir.Write("Embers.json", embers);
  // Caught by hand and not through ErrorText, because the error's code is checked along with its
  // text.
  try {
    ReadArchetype(path);
    ADD_FAILURE() << "a total in the billions was taken";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 55);
    EXPECT_EQ(e.message_, "Initialize: particle file " + path + " has a total above 100000.");
  }
}

TEST(DamagedDataFiles, AMissingFileIsSaidSo) {
  TempDir dir;
  EXPECT_EQ(ErrorText([&] { LoadMeshList(dir.path() + "/none.json"); }),
            dir.path() + "/none.json: the file cannot be opened");
}

TEST(DamagedDataFiles, AMeshListWithoutTheUnitQuadIsRefused) {
  TempDir dir;
  // The mesh has a valid size and a name one digit away from the required one, so a list that is
  // merely not empty does not pass.
  const std::string path = dir.Write("AllMeshes.json", R"({"value0": [{"name_": "square1x2", "width_": 1, "height_": 1}]})");
  EXPECT_EQ(ErrorText([&] { LoadMeshList(path); }),
            path + ": has no mesh square1x1, which every sprite is drawn with");
}

TEST(DamagedDataFiles, ABusVolumeTheMixerCannotHoldRefusesTheBank) {
  // DecodeBank reports a refusal by returning false, so no error text is compared. The texts cover
  // a NaN, an infinity, a negative volume, one above the limit and one that no float holds.
  for (const char* volume : {"nan", "inf", "-1", "2.5", "1e39"}) {
    audio::BankData read;
    EXPECT_FALSE(audio::DecodeBank(std::string("QUILMBANK\t1\nbus\tbus:/\t-\t") + volume + "\ndata\n", read))
        << volume;
  }
  audio::BankData read;
  // The same bank with a volume of 2 is read, which shows that the number caused the refusals
  // above. The limit is therefore at least 2 and below 2.5.
  EXPECT_TRUE(audio::DecodeBank("QUILMBANK\t1\nbus\tbus:/\t-\t2\ndata\n", read));
}

// The sample line makes the claim and only two bytes follow the data line, so the count can be
// held against what is there.
TEST(DamagedDataFiles, ABankPromisingMoreSamplesThanItHoldsIsRefusedUnread) {
  // A billion frames claimed by a header of a few bytes: refused before any allocation.
  const std::string bank = "QUILMBANK\t1\nsample\tS\t32000\t2\t1000000000\ndata\n\x01\x02";
  audio::BankData read;
  EXPECT_FALSE(audio::DecodeBank(bank, read));
}

}  // namespace
