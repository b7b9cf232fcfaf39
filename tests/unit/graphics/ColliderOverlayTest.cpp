/*
 * Builds a target object with a box and a circle collider, hangs one debug overlay on each, and
 * checks what the overlays do when updated. While the target lives, an overlay copies its pose
 * plus the collider's own offset; once the target is dead, gone or lacks that collider, the
 * overlay clears its own alive_ flag. Some tests call Update on the overlay directly, and one goes
 * through GameObjectManager, whose update also deletes dead objects. The module files come from
 * the fixture and must be defined before an object that loads them is built.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/debug/CircleObject.h"
#include "graphics/debug/ColliderOverlay.h"
#include "graphics/debug/DebugObject.h"
#include "core/GameObjectManager.h"
#include "core/ModuleLoader.h"
#include "core/Transform.h"
#include "core/Physics.h"
#include "support/ObjectFixture.h"

namespace {

// An object with the colliders its files give, updated by nobody.
class Prop : public GameObject {
 public:
  explicit Prop(const std::string& name) : GameObject(name) {
    // A kind that yields no module is skipped, which is how "Bare" ends up as a target without
    // colliders.
    for (ModuleType kind : {ModuleType::SquareCollider, ModuleType::CircleCollider}) {
      if (Module* collider = LoadModule(name, kind)) AddModule(collider);
    }
  }
  void Update(float) override {}
};

// Compares addresses and never dereferences the pointer, so a test may ask about an object that
// has already been deleted.
bool Listed(const GameObject* object) {
  const auto& objects = GameObjectManager::GetInstance()->objects_;
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

class ColliderOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture_.Define("Target", {{"SquareCollider", ObjectFixture::Box(true, 200, 100, false, 0, -30)},
                               {"CircleCollider", ObjectFixture::Circle(40, 5, 6)}});
    // No collider is given here, so overlays on this object have nothing to follow.
    fixture_.Define("Bare");
    for (const char* name : {"PlayerCollider", "Circle"}) fixture_.Define(name);
    for (const char* name : {"Target", "Bare", "PlayerCollider", "Circle"}) {
      fixture_.WriteModule(name, "Graphics",
                           ObjectFixture::Record("Graphics", R"("name_": "Graphics", "textureName_": "box",
                               "meshName_": "square1x1", "animations_": [], "numDirections_": 1)"));
    }
  }

  GameObject* Add(GameObject* object) {
    GameObjectManager::GetInstance()->AddObject(object);
    return object;
  }

  ObjectFixture fixture_;
};

TEST_F(ColliderOverlayTest, OverlaysTakeTheirTargetsColliderPose) {
  GameObject* target = Add(new Prop("Target"));
  Place(*target, 10, 20);
  target->Get<Transform>()->rotation_ = 30.0f;
  target->Get<Physics>()->velocity_ = glm::vec4(3, 4, 0, 0);
  auto* box = static_cast<DebugObject*>(Add(new DebugObject("PlayerCollider", target)));
  auto* circle = static_cast<CircleObject*>(Add(new CircleObject("Circle", target)));
  EXPECT_EQ(box->type_, ObjectType::Debug);
  EXPECT_TRUE(box->Get<Transform>()->onTop_);
  EXPECT_TRUE(circle->Get<Transform>()->onTop_);

  box->Update(0.016f);
  circle->Update(0.016f);
  const Transform& b = *box->Get<Transform>();
  // The target stands at (10, 20) and its box is offset by (0, -30), which gives (10, -10).
  EXPECT_EQ(b.position_, glm::vec4(10, -10, -1, 0));
  // The box's 200 by 100 comes out as a scale of 50 by 25, a quarter of each side, whereas the
  // circle's 40 below is used unchanged.
  EXPECT_EQ(b.scale_, glm::vec4(50, 25, 1, 1));
  EXPECT_FLOAT_EQ(b.rotation_, 30.0f);
  EXPECT_EQ(box->Get<Physics>()->velocity_, glm::vec4(3, 4, 0, 0));
  const Transform& c = *circle->Get<Transform>();
  // (10, 20) plus the circle's offset (5, 6).
  EXPECT_EQ(c.position_, glm::vec4(15, 26, -1, 0));
  EXPECT_EQ(c.scale_, glm::vec4(40, 40, 1, 1));
  EXPECT_TRUE(box->alive_);
  EXPECT_TRUE(circle->alive_);
}

TEST_F(ColliderOverlayTest, TargetWithoutTheColliderEndsTheOverlay) {
  GameObject* bare = Add(new Prop("Bare"));
  GameObject* box = Add(new DebugObject("PlayerCollider", bare));
  GameObject* circle = Add(new CircleObject("Circle", bare));
  // A null target must end the overlay in the same way as a missing collider.
  GameObject* orphan = Add(new CircleObject("Circle", nullptr));
  for (GameObject* overlay : {box, circle, orphan}) {
    overlay->Update(0.016f);
    EXPECT_FALSE(overlay->alive_);
  }
}

// Run under AddressSanitizer: the target is deleted before the overlay's next
// update, and the overlay must find that out without reading the freed object.
TEST_F(ColliderOverlayTest, OverlayOutlivesADeletedTargetWithoutTouchingIt) {
  GameObjectManager* manager = GameObjectManager::GetInstance();
  GameObject* target = Add(new Prop("Target"));
  GameObject* box = Add(new DebugObject("PlayerCollider", target));
  GameObject* circle = Add(new CircleObject("Circle", target));
  manager->Update(0.016f);
  EXPECT_TRUE(box->alive_);

  target->alive_ = false;  // cleared after the overlays ran this frame
  manager->Update(0.016f);  // deletes the target first, then the overlays look for it
  EXPECT_FALSE(Listed(target));
  EXPECT_FALSE(box->alive_);
  EXPECT_FALSE(circle->alive_);
  // The overlays cleared their flag during the previous update, so it takes one more for the
  // manager to drop them.
  manager->Update(0.016f);
  EXPECT_FALSE(Listed(box));
  EXPECT_FALSE(Listed(circle));
}

TEST_F(ColliderOverlayTest, OverlayOfADeadTargetEndsBeforeTheTargetGoes) {
  GameObject* target = Add(new Prop("Target"));
  GameObject* box = Add(new DebugObject("PlayerCollider", target));
  target->alive_ = false;
  // Updating the overlay directly, not through the manager, keeps the dead target in the list, so
  // the flag alone has to end the overlay.
  box->Update(0.016f);
  EXPECT_FALSE(box->alive_);
}

}  // namespace
