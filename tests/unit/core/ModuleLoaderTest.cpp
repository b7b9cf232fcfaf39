/*
 * Tests LoadModule, which finds a module's JSON file through the DataPaths() table and returns a
 * new object of whatever class the record names. Three outcomes are kept apart: a module, null
 * where there is nothing to load, and an exception where the name is empty or the record is
 * malformed. The returned pointer belongs to the caller, which is why the tests wrap it in a
 * unique_ptr. Records are written by ObjectFixture, or spelled out where their exact shape is the
 * point.
 */
#include <gtest/gtest.h>

#include <cereal/details/helpers.hpp>
#include <string>
#include <memory>

#include "core/DataPaths.h"
#include "core/EngineException.h"
#include "core/ModuleLoader.h"
#include "core/Transform.h"
#include "gameplay/EBehavior.h"
#include "gameplay/EditorModule.h"
#include "gameplay/Hitpoints.h"
#include "core/SquareCollider.h"
#include "support/ObjectFixture.h"

namespace {

using Fixture = ObjectFixture;

TEST(LoadModule, KindsMadeInCodeAndMissingFilesGiveNone) {
  Fixture data;
  data.Define("Rock1");
  // Null is no failure for these kinds: an EObject does have a Physics and a TimerModule, but they
  // do not come from files.
  EXPECT_EQ(LoadModule("Rock1", ModuleType::Physics), nullptr);
  EXPECT_EQ(LoadModule("Rock1", ModuleType::TimerModule), nullptr);
  EXPECT_EQ(LoadModule("Rock1", ModuleType::Emitter), nullptr);
  EXPECT_EQ(LoadModule("Rock1", ModuleType::SquareCollider), nullptr);  // no such file
  try {
    // Unlike a missing file, an empty object name is an error and throws.
    LoadModule("", ModuleType::Transform);
    ADD_FAILURE();
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 36);
    EXPECT_EQ(e.message_, "Could not read in object name.");
  }
}

TEST(LoadModule, NoFolderRowReadsTheJsonPathAlone) {
  Fixture data;
  // Replaces the whole table with a single row, so no folder is listed for the object; the path is
  // then used as it stands, and the name "Unlisted" plays no part in finding the file.
  DataPaths() = {{"Json", "EditorModule", data.dir().path() + "/Editor.json"}};
  data.dir().Write("Editor.json", "{\"value0\": " + Fixture::Record("EditorModule", R"("width_": 64, "height_": 32)") + "}");
  std::unique_ptr<Module> module(LoadModule("Unlisted", ModuleType::EditorModule));
  auto* editor = dynamic_cast<EditorModule*>(module.get());
  ASSERT_NE(editor, nullptr);
  EXPECT_FLOAT_EQ(editor->width_, 64);
  EXPECT_FLOAT_EQ(editor->height_, 32);
  // A loaded module has no owner yet; that link is made when an object takes it in.
  EXPECT_EQ(editor->owner_, nullptr);
}

TEST(LoadModule, TheFileDecidesTheClassAndEachCallGivesAFreshCopy) {
  Fixture data;
  data.Define("Anyone", {{"Behavior", Fixture::Record("EBehavior", R"("behaviorType_": 3)")}});
  std::unique_ptr<Module> a(LoadModule("Anyone", ModuleType::Behavior));
  std::unique_ptr<Module> b(LoadModule("Anyone", ModuleType::Behavior));
  ASSERT_NE(dynamic_cast<EBehavior*>(a.get()), nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_EQ(static_cast<EBehavior*>(a.get())->behaviorType_, 3);
  // The record does not mention state_, so it keeps the -1 it was constructed with.
  EXPECT_EQ(static_cast<EBehavior*>(a.get())->state_, -1);
  // A box file in the Transform slot still yields the box: the kind only picks the file.
  data.WriteModule("Anyone", "Transform", Fixture::Box(true, 2, 3));
  std::unique_ptr<Module> box(LoadModule("Anyone", ModuleType::Transform));
  EXPECT_NE(dynamic_cast<SquareCollider*>(box.get()), nullptr);
}

TEST(LoadModule, PolymorphicForms) {
  Fixture data;
  data.Define("Rock1");
  struct Case {
    const char* what;
    std::string record;
    bool givesModule;
    bool throws;
  };
  // A record may be well-formed JSON and still throw: a Transform with nothing but its name lacks
  // required keys, a behaviour wrapped in an extra "Behavior" node hides its fields one level too
  // deep, and 3.5 does not fit an integer hitpoint. Physics goes through the Behavior file because
  // asking for the Physics kind gives null without reading one.
  const Case cases[] = {
      {"id 0 is no object, whatever follows", R"({"polymorphic_id": 0, "polymorphic_name": "Transform"})", false, false},
      {"unregistered name", Fixture::Record("Tree", ""), false, true},
      {"missing key", Fixture::Record("Transform", R"("name_": "T")"), false, true},
      {"scenery behaviour, flat", Fixture::Record("EBehavior", R"("behaviorType_": 3)"), true, false},
      {"scenery behaviour wrapped in a Behavior node",
       R"({"polymorphic_id": 2147483649, "polymorphic_name": "EBehavior", "ptr_wrapper": {"id": 2147483649,
           "data": {"Behavior": {"Module": {}, "behaviorType_": 3}}}})",
       false, true},
      {"physics, read only through a file of another kind",
       Fixture::Record("Physics", R"("name_": "Physics", "acceleration_": {"x": 0, "y": 0, "z": 0, "w": 0},
                                     "velocity_": {"x": 1, "y": 0, "z": 0, "w": 0},
                                     "oldTranslation_": {"x": 0, "y": 0, "z": 0, "w": 0})"),
       true, false},
      {"integer hitpoints", Fixture::Record("Hitpoints", R"("currHP_": 3, "prevHP_": 3, "deltaHP_": 0, "minHP_": 0, "maxHP_": 3)"), true, false},
      {"fractional hitpoints", Fixture::Record("Hitpoints", R"("currHP_": 3.5, "prevHP_": 3, "deltaHP_": 0, "minHP_": 0, "maxHP_": 3)"), false, true},
  };
  for (const Case& c : cases) {
    // Every case overwrites the same file, which works because LoadModule reads it anew on each
    // call.
    data.WriteModule("Rock1", "Behavior", c.record);
    if (c.throws) {
      EXPECT_THROW(LoadModule("Rock1", ModuleType::Behavior), cereal::Exception) << c.what;
      // Nothing is returned when the load throws, so givesModule has no meaning for these cases.
      continue;
    }
    std::unique_ptr<Module> module(LoadModule("Rock1", ModuleType::Behavior));
    EXPECT_EQ(module != nullptr, c.givesModule) << c.what;
  }
}

}  // namespace
