/*
 * Checks how a GraphicsModule is loaded, saved and cloned, and how it chooses and plays
 * animations. Velocity written to the object's Physics module becomes an angle and then one of
 * eight facings, which Update appends to the requested base name to choose the clip. The clips and
 * their running instances live in the AnimationManager singleton, and the module holds only a name
 * and an instance id. Time therefore moves on only through anim->Update, while g.Update handles
 * turning.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include <cereal/archives/json.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/polymorphic.hpp>

#include "core/EngineException.h"
#include "core/EObject.h"
#include "core/ModuleLoader.h"
#include "core/Physics.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/animation/GraphicsModule.h"
#include "support/ObjectFixture.h"

namespace {

std::string GraphicsRecord(const std::string& data) { return ObjectFixture::Record("Graphics", data); }

// Objects "Eight" (eight directions) and "One" read from module files.
class Graphics : public ::testing::Test {
 protected:
  // The directional clips are registered as base name plus facing, such as "RunNE", because the
  // module file lists only "Run". Clips for "One" are registered under their plain names.
  void SetUp() override {
    anim = AnimationManager::GetInstance();
    for (const char* facing : {"E", "NE", "N", "NW", "W", "SW", "S", "SE"}) {
      anim->AddAnimation({std::string("Run") + facing, 8, 0.1f, true});
    }
    anim->AddAnimation({"Walk", 8, 0.1f, true});
    anim->AddAnimation({"Attack", 6, 0.1f, false});
    data.Define("Eight", {{"Graphics", GraphicsRecord(R"("name_": "Graphics", "textureName_": "RunS",
        "meshName_": "square1x1", "animations_": ["Run"], "numDirections_": 8)")}});
    data.Define("One", {{"Graphics", GraphicsRecord(R"("name_": "Graphics", "textureName_": "Walk",
        "meshName_": "quad", "animations_": [], "numDirections_": 1)")}});
  }

  // The object's graphics module, with the object's velocity set first.
  static GraphicsModule& Moving(GameObject& object, float x, float y) {
    // Writes to the object's own Physics module, so a test may call this again just to change the
    // velocity and keep using the reference it got earlier.
    object.Get<Physics>()->velocity_ = glm::vec4(x, y, 0, 0);
    return *object.Get<GraphicsModule>();
  }

  ObjectFixture data;
  AnimationManager* anim = nullptr;
};

TEST(Facing, SectorEdgesAreNotMultiplesOf22AndAHalf) {
  struct Case { float degrees; const char* facing; };
  // The rows sit on both sides of the edges, which are not mirror images. East still holds 22 and
  // -22.9, while 22.01 is NE and -23 is SE. On the north side 67 is NE and 67.5 is N, but on the
  // south side -67 is SE and -67.1 is already S. NaN fits no sector and gives an empty string.
  const Case cases[] = {
      {0, "E"},       {22, "E"},     {22.01f, "NE"}, {67, "NE"},  {67.5f, "N"},  {112, "N"},
      {112.5f, "NW"}, {157, "NW"},   {157.5f, "W"},  {180, "W"},  {-157, "W"},   {-156.9f, "SW"},
      {-112, "S"},    {-67, "SE"},   {-67.1f, "S"},  {-22.9f, "E"}, {-23, "SE"}, {-112.1f, "SW"},
      {NAN, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FacingFromAngle(c.degrees), c.facing) << c.degrees;
}

TEST_F(Graphics, TheModuleFileGivesTheSixKeysAndTheRestKeepsItsDefaults) {
  EObject object("Eight");
  const GraphicsModule& g = *object.Get<GraphicsModule>();
  EXPECT_EQ(g.owner_, &object);
  EXPECT_EQ(g.textureName_, "RunS");
  EXPECT_EQ(g.animations_, std::vector<std::string>{"Run"});
  EXPECT_EQ(g.numDirections_, 8);
  EXPECT_EQ(g.facing_, "N");
  EXPECT_EQ(g.color_, glm::vec4(1, 1, 1, 1));
  EXPECT_TRUE(g.currentAnimation_.empty());

  // Clone returns a raw pointer that the caller owns, so the unique_ptr takes it over. The copy
  // still points at the same owner object.
  std::unique_ptr<GraphicsModule> copy(static_cast<GraphicsModule*>(g.Clone()));
  EXPECT_EQ(copy->owner_, &object);
  EXPECT_EQ(copy->textureName_, "RunS");

  // Rewrites the module file without "numDirections_". A missing key is an error from cereal and
  // does not fall back to the member's default.
  data.WriteModule("One", "Graphics", GraphicsRecord(R"("name_": "Graphics", "textureName_": "Walk",
      "meshName_": "quad", "animations_": [])"));
  EXPECT_THROW(std::unique_ptr<Module>(LoadModule("One", ModuleType::GraphicsModule)), cereal::Exception);
}

TEST(GraphicsFile, TheWriterGivesTheSixKeysInReadingOrderUnderTheNameGraphics) {
  auto written = std::make_shared<GraphicsModule>();
  written->textureName_ = "FlyIdle";
  written->animations_ = {"FlyIdle", "FlyRun"};
  written->numDirections_ = 8;
  written->color_ = glm::vec4(0.5f);  // not saved
  std::stringstream text;
  {
    // The JSON archive writes its closing brace in its destructor, so the inner block must end
    // before the text is read.
    cereal::JSONOutputArchive out(text);
    out(std::shared_ptr<Module>(written));
  }
  const std::string json = text.str();
  EXPECT_NE(json.find(R"("polymorphic_name": "Graphics")"), std::string::npos) << json;
  size_t at = 0;
  for (const char* key : {"\"Module\"", "\"name_\"", "\"textureName_\"", "\"meshName_\"", "\"animations_\"",
                          "\"numDirections_\""}) {
    // Each search starts where the previous key was found, so a key that is present but written
    // too early fails as well.
    const size_t found = json.find(key, at);
    ASSERT_NE(found, std::string::npos) << key << " after " << at << " in " << json;
    at = found;
  }
  EXPECT_EQ(json.find("color_"), std::string::npos);

  std::shared_ptr<Module> read;
  {
    cereal::JSONInputArchive in(text);
    in(read);
  }
  const auto* g = dynamic_cast<const GraphicsModule*>(read.get());
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->textureName_, "FlyIdle");
  EXPECT_EQ(g->animations_, written->animations_);
  EXPECT_EQ(g->numDirections_, 8);
  // The 0.5 set before writing is lost, and the object that was read has the constructor's white.
  EXPECT_EQ(g->color_, glm::vec4(1.0f));
}

TEST_F(Graphics, VelocityPicksTheFacingAndZeroKeepsTheLastOne) {
  EObject object("Eight");
  struct Case { float x, y; bool reverse; const char* facing; };
  // The rows depend on their order, since each zero velocity expects the facing of the row before.
  // A y of -0.42 gives about -22.8 degrees, still E, and -0.43 gives about -23.3, which is SE. The
  // last row shows that reversing does not flip a kept facing: S stays S and does not become N.
  const Case cases[] = {
      {1, 1, false, "NE"},   {1, -0.42f, false, "E"}, {1, -0.43f, false, "SE"}, {0, 1, false, "N"},
      {-1, -1, false, "SW"}, {0, 0, false, "SW"},     {1, 0, true, "W"},        {-1, 0, true, "E"},
      {0, 1, true, "S"},     {0, 0, true, "S"},
  };
  for (const Case& c : cases) {
    GraphicsModule& g = Moving(object, c.x, c.y);
    g.reverseFacing_ = c.reverse;
    EXPECT_EQ(g.GetDirectionFromVelocity(), c.facing) << c.x << "," << c.y << " reverse " << c.reverse;
    EXPECT_EQ(g.previousFacing_, c.facing);
  }
}

TEST_F(Graphics, TurningRestartsTheAnimationInTheNewFacingFromFrameZero) {
  EObject object("Eight");
  GraphicsModule& g = Moving(object, 1, 0);
  g.Update(0.0f);
  EXPECT_EQ(g.facing_, "E");
  EXPECT_TRUE(g.currentAnimation_.empty());  // nothing asked for: turning plays nothing

  g.PlayAnimation("Run");
  EXPECT_EQ(g.currentAnimation_, "RunE");
  EXPECT_EQ(g.requestedAnimation_, "Run");
  const int east = g.animationId_;
  // At 0.1 seconds a frame, 0.35 seconds reaches frame 3, which gives the later checks a frame
  // that a restart would visibly lose.
  anim->Update(0.35f);

  Moving(object, 0, 0);  // standing still keeps the facing and the run
  g.Update(0.0f);
  EXPECT_EQ(g.facing_, "E");
  EXPECT_EQ(anim->GetFrame("RunE", east), 3u);

  Moving(object, -0.1f, 1);
  g.Update(0.0f);
  EXPECT_EQ(g.facing_, "N");
  EXPECT_EQ(g.currentAnimation_, "RunN");
  // A turn removes the old instance from the manager and begins the new clip at frame 0. This
  // differs from PlayAnimation, which carries the reached frame over.
  EXPECT_EQ(anim->instances_.at("RunE").count(east), 0u);
  EXPECT_EQ(anim->GetFrame("RunN", g.animationId_), 0u);

  // SetDirection changes the facing without touching the clip. The westward velocity that follows
  // is then no turn, so Update leaves RunN playing instead of starting RunW.
  g.SetDirection("W");  // a later turn is measured from the set facing
  EXPECT_EQ(g.newFacing_, "W");
  Moving(object, -1, 0);
  g.Update(0.0f);
  EXPECT_EQ(g.currentAnimation_, "RunN");
}

TEST_F(Graphics, StandingStillAfterATurnKeepsTheFacingAndTheAnimationRunning) {
  EObject object("Eight");
  GraphicsModule& g = Moving(object, 1, 0);
  g.Update(0.0f);
  Moving(object, 0, 0);  // stops, then starts an animation while standing
  g.PlayAnimation("Run");
  const std::string playing = g.currentAnimation_;
  const int id = g.animationId_;
  // Four rounds add about 0.4 seconds. If Update took standing still for a turn, it would restart
  // the clip on each pass and the frame would never get to 3. The id check catches even a single
  // restart.
  for (int frame = 0; frame < 4; ++frame) {
    g.Update(0.0f);
    anim->Update(0.1f);
  }
  EXPECT_EQ(g.facing_, "E");
  EXPECT_EQ(g.currentAnimation_, playing);
  EXPECT_EQ(g.animationId_, id) << "never restarted";
  EXPECT_GE(anim->GetFrame(playing, id), 3u);
}

TEST_F(Graphics, ANewAnimationGoesOnFromTheFrameThePreviousOneReached) {
  EObject object("One");
  GraphicsModule& g = Moving(object, 1, 1);
  g.StopAnimation();  // nothing playing: nothing happens
  g.PlayAnimation("Walk");
  EXPECT_EQ(g.currentAnimation_, "Walk");  // one direction: no suffix
  const int walk = g.animationId_;
  anim->Update(0.35f);

  g.PlayAnimation("Attack");
  // Walk had reached frame 3 after 0.35 seconds, and PlayAnimation stores that number as the start
  // of the next clip.
  EXPECT_EQ(g.startFrame_, 3);
  EXPECT_EQ(anim->GetFrame("Attack", g.animationId_), 3u);
  EXPECT_EQ(anim->instances_.at("Walk").count(walk), 1u);  // the walk was not stopped

  g.startFrame_ = 0;
  // The flag makes the next PlayAnimation use startFrame_ as it stands, here 0, instead of the
  // frame the playing clip has reached. It serves one call and is then cleared.
  g.useStartFrame_ = true;
  g.PlayAnimation("Walk");
  EXPECT_FALSE(g.useStartFrame_);
  EXPECT_EQ(anim->GetFrame("Walk", g.animationId_), 0u);
  EXPECT_NE(g.animationId_, walk);

  g.Update(0.0f);  // one direction: never turns
  EXPECT_EQ(g.currentAnimation_, "Walk");

  g.StopAnimation();
  EXPECT_TRUE(g.currentAnimation_.empty());
  // Stopping clears the playing name and removes the instance but keeps the requested name, so
  // code that asks whether something is playing must look at currentAnimation_.
  EXPECT_EQ(g.requestedAnimation_, "Walk");
  EXPECT_EQ(anim->instances_.at("Walk").count(g.animationId_), 0u);
}

TEST_F(Graphics, AnUndefinedAnimationIsCode25AndKeepsThePlayingOne) {
  EObject object("One");
  GraphicsModule& g = *object.Get<GraphicsModule>();
  g.PlayAnimation("Walk");
  const int walk = g.animationId_;
  try {
    g.PlayAnimation("Ghost");
    FAIL() << "no exception";
  } catch (const EngineException& e) {
    EXPECT_EQ(e.code_, 25);
  }
  // A failed request must leave both names and the id as they were. Otherwise the module would
  // refer to an instance that does not exist while the walk ran on without an owner.
  EXPECT_EQ(g.currentAnimation_, "Walk");
  EXPECT_EQ(g.requestedAnimation_, "Walk");
  EXPECT_EQ(g.animationId_, walk);
}

}  // namespace
