// Reading and writing particle archetype files with their movement patterns.
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "core/EngineException.h"
#include "graphics/particles/EllipsePattern.h"
#include "graphics/particles/EmitterArchetype.h"
#include "graphics/particles/EmitterManager.h"
#include "graphics/particles/LinearPattern.h"
#include "graphics/particles/QuadraticPattern.h"
#include "graphics/particles/SinWavePattern.h"
#include "support/ExpectEngineError.h"
#include "support/ParticleFixture.h"
#include "support/TempDir.h"

namespace {

// The fields come without outer braces, because File puts them inside the "kf_" object.
const std::string kKeyframe =
    R"("minDuration_": 1, "rangeDuration_": 0, "minInitPos_": {"x": 0, "y": 0, "z": 0, "w": 0},
       "rangeInitPos_": {"x": 0, "y": 0, "z": 0, "w": 0}, "minVelMag_": 0, "rangeVelMag_": 0,
       "minVelDir_": 0, "rangeVelDir_": 0, "minAccelMag_": 1, "rangeAccelMag_": 0, "minInitDir_": 0,
       "rangeInitDir_": 0, "minRotVel_": 0, "rangeRotVel_": 0, "minRotAccel_": 1, "rangeRotAccel_": 0,
       "opacity_": 1, "opacityVel_": 0, "opacityAccel_": 0)";

// A pattern pointer: a registered name with bit 31 on its id, and its data.
std::string Pattern(const std::string& name, const std::string& data, long id = 2147483649L) {
  // In cereal, bit 31 marks the first appearance of an id and tells the reader that the name or
  // data follows. 2147483649 is therefore id 1 and 2147483650 is id 2. Names and shared objects
  // are numbered separately. The data uses id 2 because the enclosing keyframe pointer in File
  // already has id 1.
  return R"({"polymorphic_id": )" + std::to_string(id) + R"(, "polymorphic_name": ")" + name +
         R"(", "ptr_wrapper": {"id": 2147483650, "data": )" + data + "}}";
}

// One archetype file with a single keyframe whose "mp_" is given.
std::string File(const std::string& mp, const std::string& assets = R"(["dot"])", int minTotal = 3,
                 const std::string& frames = "") {
  // An empty frames argument builds the usual single keyframe around mp. Any other text replaces
  // the whole array, and mp is then not used.
  const std::string frameData =
      frames.empty() ? R"([{"ptr_wrapper": {"id": 2147483649, "data": {"kf_": {)" + kKeyframe + R"(}, "mp_": )" + mp +
                           "}}}]"
                     : frames;
  return R"({"value0": {"name_": "Glow", "mesh_": "square1x1", "isAnimated_": false, "assets_": )" + assets +
         R"(, "frameData_": )" + frameData + R"(, "emitOnObj_": false, "emitsGrad_": true, "emitsIndef_": false,
         "minTotal_": )" + std::to_string(minTotal) + R"(, "rangeTotal_": 0, "minEmission_": 2, "rangeEmission_": 0}})";
}

const std::string kLinear = Pattern("Linear Pattern", "{}");

TEST(ParticleFiles, AHandWrittenFileReadsWithItsPattern) {
  TempDir dir;
  const auto a = ReadArchetype(dir.Write("glow.json", File(kLinear)));
  EXPECT_EQ(a->name_, "Glow");
  ASSERT_EQ(a->frameData_.size(), 1u);
  // The file carries neither value, as the pattern's data is "{}". Both come from the class that
  // cereal creates for the registered name "Linear Pattern", which is a different string from
  // name_.
  EXPECT_EQ(a->frameData_[0]->mp_->type_, kLinearPattern);
  EXPECT_EQ(a->frameData_[0]->mp_->name_, "Linear");
  EXPECT_FLOAT_EQ(a->minEmission_, 2.0f);
}

TEST(ParticleFiles, WrittenArchetypesReadBackWithSharedKeyframesAndEveryPattern) {
  EmitterArchetype a = DotArchetype("Mixed", 4, 9);
  auto quadratic = std::make_shared<QuadraticPattern>();
  quadratic->rangeExtremaPos_ = glm::vec4(1, 2, 3, 4);
  auto wave = std::make_shared<SinWavePattern>();
  wave->flipAmplitude_ = true;
  auto ring = std::make_shared<EllipsePattern>();
  ring->clockwise_ = true;
  ring->randomDistrib_ = false;
  // DotArchetype already supplies keyframe 0, so these land at 1, 2 and 3, and the repeated
  // pointer at 4 makes five in all.
  a.frameData_.push_back(MakeFrameData(StillFrame(2), quadratic));
  a.frameData_.push_back(MakeFrameData(StillFrame(3), wave));
  a.frameData_.push_back(MakeFrameData(StillFrame(4), ring));
  a.frameData_.push_back(a.frameData_[1]);  // the same keyframe again
  TempDir dir;
  WriteArchetype(dir.path() + "/mixed.json", a);
  const auto back = ReadArchetype(dir.path() + "/mixed.json");
  ASSERT_EQ(back->frameData_.size(), 5u);
  // Comparing shared pointers compares addresses, so this holds only if reading restores one
  // shared keyframe and not two equal copies.
  EXPECT_EQ(back->frameData_[4], back->frameData_[1]);
  // The type numbers follow the order of the keyframes: 1 for the one from DotArchetype, then 2
  // for quadratic, 3 for sine wave and 4 for ellipse.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(back->frameData_[static_cast<size_t>(k)]->mp_->type_, k + 1);
  EXPECT_FLOAT_EQ(back->frameData_[2]->kf_.minDuration_, 3.0f);
  EXPECT_FLOAT_EQ(static_cast<QuadraticPattern&>(*back->frameData_[1]->mp_).rangeExtremaPos_.w, 4.0f);
  EXPECT_TRUE(static_cast<SinWavePattern&>(*back->frameData_[2]->mp_).flipAmplitude_);
  const auto& backRing = static_cast<EllipsePattern&>(*back->frameData_[3]->mp_);
  EXPECT_TRUE(backRing.clockwise_);
  EXPECT_FALSE(backRing.randomDistrib_);
  EXPECT_EQ(back->minTotal_, 9);
}

TEST(ParticleFiles, TheSerialiserRejectsMalformedPatterns) {
  // The data leaves out "flipAmplitude_", which the reader requires.
  const std::string wave = R"({"minAmplitude_": 1, "rangeAmplitude_": 0, "minPeriod_": 1, "rangePeriod_": 0})";
  struct Case {
    const char* what;
    std::string mp;
  };
  // In the last row 1073741824 is bit 30, cereal's mark for an object of exactly the pointer's
  // declared type. That would mean creating the abstract base class, so the read has to fail.
  const Case cases[] = {
      {"a missing key", Pattern("Sin Wave Pattern", wave)},
      {"an unknown name", Pattern("Spiral Pattern", "{}")},
      {"the abstract base by bit 30",
       R"({"polymorphic_id": 1073741824, "ptr_wrapper": {"id": 2147483650, "data": {}}})"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.Write("bad.json", File(c.mp));
    // These errors arise while the JSON is being read, so only the common base class is expected,
    // without the engine code and message that the next test demands.
    EXPECT_THROW(ReadArchetype(path), std::exception);
  }
}

// An archetype the emitter could not run is refused, naming its file.
TEST(ParticleFiles, UnrunnableArchetypesAreRefused) {
  // Id 0 is cereal's null pointer. Such a file parses without error, so the refusal has to come
  // from a check made after reading. The empty keyframe below works the same way.
  const std::string noPattern = R"({"polymorphic_id": 0})";
  struct Case {
    std::string file;
    std::string fault;
  };
  const Case cases[] = {
      {File(kLinear, "[]"), "has no assets"},
      {File(kLinear, R"(["dot"])", 3, "[]"), "has no keyframes"},
      {File(kLinear, R"(["dot"])", 3, R"([{"ptr_wrapper": {"id": 0}}])"), "has an empty keyframe"},
      {File(noPattern), "has a keyframe without a movement pattern"},
      {File(kLinear, R"(["dot"])", -1), "has a negative total"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string path = dir.Write("glow.json", c.file);
    ExpectEngineError([&] { ReadArchetype(path); }, 55, "Initialize: particle file " + path + " " + c.fault + ".");
  }
  // A file that cannot be opened shares code 55 with the refusals above, but its message does not
  // contain the path.
  ExpectEngineError([&] { ReadArchetype(dir.path() + "/none.json"); }, 55,
                    "Initialize: failed to open a particle JSON file.");
}

TEST(ParticleFiles, TheFolderIsReadInNameOrderAndTheFirstOfANameIsFound) {
  TempDir dir;
  std::string later = File(kLinear, R"(["later"])");
  // This file is written before a.json, so creation order cannot produce the expected result by
  // chance.
  dir.Write("b.json", later);
  dir.Write("a.json", File(kLinear, R"(["first"])"));
  // This file and the one in the subfolder are not JSON. Opening either would raise a different
  // error from the one expected for c.json.
  dir.Write(".hidden.json", "not json");
  dir.Write("sub/c.json", "not json");
  // It sorts last, so a.json and b.json have been added by the time it is refused.
  dir.Write("c.json", File(kLinear, "[]"));
  EmitterManager* manager = EmitterManager::GetInstance();
  ExpectEngineError([&] { manager->LoadArchetypes(dir.path()); }, 55,
                    "Initialize: particle file " + dir.path() + "/c.json has no assets.");
  ASSERT_EQ(manager->archetypes_.size(), 2u);  // the files before the refused one stay
  // Both files name their archetype "Glow". Neither replaces the other, and the one from a.json
  // takes index 0, where a search from the front meets it first.
  EXPECT_EQ(manager->archetypes_[0]->assets_[0], "first");
}

}  // namespace
