/*
 * Pins the JSON shapes that ReadJsonFile and WriteJsonFile take and produce for glm vectors and
 * for cereal's polymorphic pointers, and the errors that come out on bad input. Each test works in
 * its own TempDir: it writes a small file by hand, or has the code write one, and then checks the
 * value read or the raw text. Shape and Disc are a minimal class pair registered with cereal, so
 * that a shared_ptr to the base can be saved and come back as the derived class.
 */
#include <gtest/gtest.h>

#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>
#include <memory>

#include "core/JsonFile.h"
#include "support/TempDir.h"

namespace {

struct Shape {
  virtual ~Shape() = default;
  template <class Archive>
  void serialize(Archive&) {}
};

struct Disc : Shape {
  float radius_ = 0.0f;
  glm::vec2 centre_{0.0f, 0.0f};
  template <class Archive>
  void serialize(Archive& ar) {
    ar(cereal::make_nvp("Shape", cereal::base_class<Shape>(this)), CEREAL_NVP(radius_), CEREAL_NVP(centre_));
  }
};

}  // namespace

// Both macros open cereal's own namespace, so they have to stand at global scope; that is why the
// unnamed namespace is closed before them and opened again after. The name given here goes into
// the file in place of the C++ type name.
CEREAL_REGISTER_TYPE_WITH_NAME(Disc, "Test Disc")
CEREAL_REGISTER_POLYMORPHIC_RELATION(Shape, Disc)

namespace {

TEST(JsonForms, VectorsReadByNameInAnyOrder) {
  TempDir dir;
  glm::vec2 v2;
  ReadJsonFile(dir.Write("v2.json", R"({"anything": {"y": 2, "x": 1.5}})"), v2);
  EXPECT_EQ(v2, glm::vec2(1.5f, 2.0f));
  glm::vec4 v4;
  ReadJsonFile(dir.Write("v4.json", R"({"value0": {"w": 4, "z": 3, "y": 2, "x": 1}})"), v4);
  EXPECT_EQ(v4, glm::vec4(1, 2, 3, 4));
  EXPECT_THROW(ReadJsonFile(dir.Write("short.json", R"({"value0": {"x": 1}})"), v2), cereal::Exception);
}

// A record that refuses its own values, as the game's records do.
struct Refusing {
  template <class Archive>
  void serialize(Archive&) {
    throw EngineException(57, "a value out of range");
  }
};

// Which file is damaged is kept apart from the text, for the player's message box.
TEST(JsonForms, ErrorsNameTheDamagedFile) {
  TempDir dir;
  glm::vec2 v2;
  const std::string broken = dir.Write("broken.json", "{");
  try {
    ReadJsonFile(broken, v2);
    ADD_FAILURE() << "bad JSON was read";
  } catch (const DataFileError& e) {
    EXPECT_EQ(e.file_, broken);
    // rfind with a start of 0 can match at position 0 only, so this is a test that the text begins
    // with the path.
    EXPECT_EQ(std::string(e.what()).rfind(broken + ": ", 0), 0u) << e.what();
  }
  // This JSON is well formed, so the error comes from the record's own serialize, and the reader
  // has to add the path to an exception it did not raise itself.
  const std::string refused = dir.Write("refused.json", R"({"value0": {}})");
  Refusing record;
  try {
    ReadJsonFile(refused, record);
    ADD_FAILURE() << "a refused value was read";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.file_, refused);
    EXPECT_EQ(e.message_, refused + ": a value out of range");
  }
}

TEST(JsonForms, VectorsWriteXYZWInOrder) {
  TempDir dir;
  WriteJsonFile(dir.path() + "/out.json", glm::vec4(1, 2, 3, 4));
  const std::string text = dir.Read("out.json");
  EXPECT_LT(text.find("\"x\""), text.find("\"y\""));
  EXPECT_LT(text.find("\"z\""), text.find("\"w\""));
  EXPECT_NE(text.find("\"value0\""), std::string::npos);
}

TEST(JsonForms, PolymorphicRoundTripUsesTheRegisteredName) {
  TempDir dir;
  auto disc = std::make_shared<Disc>();
  disc->radius_ = 3.0f;
  disc->centre_ = {1.0f, -1.0f};
  std::shared_ptr<Shape> out = disc;
  WriteJsonFile(dir.path() + "/poly.json", out);
  const std::string text = dir.Read("poly.json");
  EXPECT_NE(text.find("\"polymorphic_name\": \"Test Disc\""), std::string::npos);
  EXPECT_NE(text.find("\"polymorphic_id\": 2147483649"), std::string::npos);

  std::shared_ptr<Shape> in;
  ReadJsonFile(dir.path() + "/poly.json", in);
  auto* read = dynamic_cast<Disc*>(in.get());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->radius_, 3.0f);
  EXPECT_EQ(read->centre_, glm::vec2(1.0f, -1.0f));
}

TEST(JsonForms, PolymorphicIdZeroIsNoObject) {
  TempDir dir;
  // Starts out holding an object, so a null afterwards shows that the read cleared the pointer and
  // did not merely leave it alone.
  std::shared_ptr<Shape> in = std::make_shared<Disc>();
  ReadJsonFile(dir.Write("none.json", R"({"value0": {"polymorphic_id": 0, "polymorphic_name": "Test Disc"}})"), in);
  EXPECT_EQ(in, nullptr);
}

TEST(JsonForms, UnregisteredClassNameIsRefused) {
  TempDir dir;
  std::shared_ptr<Shape> in;
  const std::string path = dir.Write("bad.json", R"({"value0": {"polymorphic_id": 2147483649,
      "polymorphic_name": "Nobody", "ptr_wrapper": {"id": 2147483649, "data": {}}}})");
  EXPECT_ANY_THROW(ReadJsonFile(path, in));
}

}  // namespace
