/*
 * Derives how an object is drawn from its name and type alone, then stores the result in its
 * graphics module. Name tests are case-sensitive, and shadow, shadow-map and growth rules are
 * decided independently of each other.
 */
#include "gameplay/ObjectLooks.h"

#include "graphics/animation/GraphicsModule.h"

namespace {

const char* const kShadowTexture = "character_shadow";

// Shadow placement by the first letter of the character's name: offset from
// the box centre and size, both in parts of the shadow picture's size.
const struct {
  char letter;
  ObjectLook::Shadow shadow;
} kShadows[] = {
    {'B', {kShadowTexture, {1.0f / 16.0f, -1.0f / 16.0f}, 0.5f, 0.75f}},
    {'F', {kShadowTexture, {1.0f / 16.0f, -1.0f / 16.0f}, 0.375f, 0.5f}},
    {'K', {kShadowTexture, {0.0f, -1.0f / 12.0f}, 0.2f, 0.75f}},
    {'P', {kShadowTexture, {1.0f / 10.0f, 0.0f}, 0.375f, 0.75f}},
};

bool Holds(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

bool CastsShadow(const std::string& name, ObjectType type) {
  return type == ObjectType::PlayerObject || (type == ObjectType::NPCObject && !Holds(name, "Projectile"));
}

ObjectLook::Shadow ShadowOf(const std::string& name) {
  // The first matching letter wins; an empty or unlisted name falls through to a centred shadow.
  for (const auto& entry : kShadows) {
    if (!name.empty() && name[0] == entry.letter) return entry.shadow;
  }
  return {kShadowTexture, glm::vec2(0.0f), 1.0f, 0.75f};
}

}  // namespace

ObjectLook ObjectLookOf(const std::string& name, ObjectType type) {
  ObjectLook look;
  if (CastsShadow(name, type)) look.shadow = ShadowOf(name);
  look.underShadowMap = Holds(name, "kodamaPlatform");
  // Not limited to characters: a projectile named "FlyProjectile" would get the growth but no
  // shadow.
  if (!name.empty() && name[0] == 'F') {
    look.growsIn = "Death";
    look.growth = 1.9f;
  }
  return look;
}

void AssignObjectLook(GameObject& object) {
  // Replaces the whole look, so earlier changes to look_ are lost; objects without graphics are
  // left alone.
  if (auto* graphics = object.Get<GraphicsModule>()) graphics->look_ = ObjectLookOf(object.name_, object.type_);
}
