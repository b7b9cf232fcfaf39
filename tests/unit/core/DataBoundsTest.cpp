// The bounds every number of the data files is held to: what each lets
// through and what it refuses, and how a refusal reads.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include <cereal/details/helpers.hpp>

#include "core/DataBounds.h"

namespace {

namespace db = DataBounds;
// Comparisons with a NaN are false, so a test of the form value < min || value > max would let it
// through.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The value is a double, so numbers such as 1e30 or 1e-1 reach the check without first being
// narrowed to a float.
struct Row {
  const char* what;
  DataBound bound;
  double value;
  bool taken;
};

// Several rows sit on or next to a limit: a size of 20000, a time of 3600 and 8 directions are
// taken, so upper ends are inclusive, while 9 directions and a position of -100001 are just
// outside.
const Row kRows[] = {
    {"the farthest shipped spawn", db::kPosition, 4660, true},
    {"a position past any map", db::kPosition, 1e6, false},
    {"a position past any map, the other way", db::kPosition, -100001, false},
    {"the lowest collider offset shipped", db::kOffset, -600, true},
    {"an offset off the map", db::kOffset, 30000, false},
    {"a size of nothing", db::kSize, 0, true},
    {"the largest size", db::kSize, 20000, true},
    {"a negative size", db::kSize, -1, false},
    {"a mirrored sprite", db::kScale, -360, true},
    {"the widest shipped widget", db::kScale, 1650, true},
    {"a sprite larger than a thousand screens", db::kScale, 1e30, false},
    {"a full turn in radians", db::kAngle, 6.28319, true},
    {"ten turns in degrees", db::kAngle, 3600, true},
    {"a thousand turns", db::kAngle, 360000, false},
    {"the fastest shipped shot", db::kSpeed, 1800, true},
    {"backwards", db::kSpeed, -1.5, true},
    {"faster than any frame can follow", db::kSpeed, 1e9, false},
    {"no time at all", db::kTime, 0, true},
    {"an hour", db::kTime, 3600, true},
    {"a negative time", db::kTime, -0.1, false},
    {"a day", db::kTime, 86400, false},
    {"a shipped frame time", db::kFrameTime, 0.05, true},
    {"a frame time of 0", db::kFrameTime, 0, false},
    {"a frame shown for hours", db::kFrameTime, 7200, false},
    {"one frame", db::kFrames, 1, true},
    {"no frames", db::kFrames, 0, false},
    {"more frames than a sheet could hold", db::kFrames, 1e6, false},
    {"no hit points", db::kCount, 0, true},
    {"negative damage", db::kCount, -1, false},
    {"a count past any pool", db::kCount, 2e9, false},
    {"the busiest shipped emitter", db::kRate, 12, true},
    {"a negative rate", db::kRate, -5, false},
    {"a factor of one", db::kFactor, 1, true},
    {"a factor that explodes in a few steps", db::kFactor, 1e6, false},
    {"eight facings", db::kDirections, 8, true},
    {"a facing more than a compass has", db::kDirections, 9, false},
};

// Each row runs as a test of its own, so one failing value does not hide the others.
class DataBoundsTable : public testing::TestWithParam<Row> {};

TEST_P(DataBoundsTable, TakesWhatTheGameCanUseAndRefusesTheRest) {
  const Row& row = GetParam();
  // OutOfBound returns the text of the refusal, and no text when the value is accepted, so one
  // comparison serves both kinds of row.
  EXPECT_EQ(OutOfBound({"value_", row.value, row.bound}).empty(), row.taken) << row.what;
}

INSTANTIATE_TEST_SUITE_P(Bounds, DataBoundsTable, testing::ValuesIn(kRows));

TEST(DataBounds, NoBoundTakesANaNOrAnInfinity) {
  for (const DataBound& bound : {db::kPosition, db::kOffset, db::kSize, db::kScale, db::kAngle, db::kSpeed, db::kTime,
                                 db::kFrameTime, db::kFrames, db::kCount, db::kRate, db::kFactor}) {
    // Both infinities are tried because each one passes one end of a range and can be stopped only
    // by the other.
    for (const double value : {kNaN, kInf, -kInf}) {
      EXPECT_FALSE(OutOfBound({"value_", value, bound}).empty()) << bound.kind << " took " << value;
    }
    // A bound with its ends swapped would refuse every number and so pass the loop above; this
    // line catches it.
    EXPECT_LT(bound.min, bound.max) << bound.kind;
  }
}

TEST(DataBounds, ARefusalNamesTheFieldTheValueTheKindAndTheRange) {
  EXPECT_EQ(OutOfBound({"scale_.x", 1e30, db::kScale}), "scale_.x 1e+30 is not a scale the game can use (-20000 to 20000)");
  EXPECT_EQ(OutOfBound({"speed_", kNaN, db::kSpeed}), "speed_ nan is not a speed the game can use (-100000 to 100000)");
  try {
    // The first field is within its bound and the second is not, so the check must go on past a
    // good field. The label given last is put in front of the message.
    CheckBounds({{"minDuration_", 1, db::kTime}, {"rangeDuration_", -2, db::kTime}}, "keyframe 1");
    ADD_FAILURE() << "a negative time was taken";
  } catch (const cereal::Exception& e) {  // a data error, as a file the serialiser cannot read
    EXPECT_EQ(std::string(e.what()), "keyframe 1: rangeDuration_ -2 is not a time the game can use (0 to 3600)");
  }
  // The label can be left out.
  EXPECT_NO_THROW(CheckBounds({{"minDuration_", 1, db::kTime}}));
}

}  // namespace
