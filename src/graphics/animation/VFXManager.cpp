#include "graphics/animation/VFXManager.h"

#include <cmath>
#include <fstream>

#include <glm/gtc/matrix_transform.hpp>

#include "core/EngineException.h"
#include "core/GameObject.h"
#include "core/GameObjectManager.h"
#include "core/JsonFile.h"
#include "core/Transform.h"
#include "graphics/animation/AnimationManager.h"
#include "graphics/passes/DrawLayers.h"
#include "graphics/passes/DrawQueue.h"
#include "graphics/textures/MapManager.h"
#include "graphics/textures/TextureManager.h"
#include "platform/FileSystem.h"

VFXManager* VFXManager::instance_ = nullptr;

namespace {

constexpr float kFadeSeconds = 0.5f;

// Width and height of one cell of the effect's sprite sheet.
glm::vec2 CellSize(const std::string& name) {
  return glm::vec2(static_cast<float>(TextureGetWidth(name)) / static_cast<float>(TextureGetCols(name)),
                   static_cast<float>(TextureGetHeight(name)) / static_cast<float>(TextureGetRows(name)));
}

void SetDepth(glm::mat4& m, LayerType layer) { SetLayerZ(layer, m[3].z); }

}  // namespace

VFXManager::VFXManager() : ISystem("VFX Manager") {}

VFXManager* VFXManager::GetInstance() {
  if (!instance_) {
    VFXManager* created = new VFXManager();
    try {
      created->LoadVFX("Data/VFX/");
    } catch (...) {
      delete created;
      throw;
    }
    instance_ = created;
  }
  return instance_;
}

void VFXManager::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void VFXManager::LoadVFX(const std::string& folder) {
  for (const std::string& path : ListRegularFiles(folder)) {
    if (!std::ifstream(path).is_open()) {
      throw EngineException(70, __PRETTY_FUNCTION__, "70", ": failed to open vfx json", "").About(path);
    }
    VFXData data;
    ReadJsonFile(path, data);
    definitions_.emplace(data.anim_, data);
  }
}

const VFXData& VFXManager::FindDefinition(const std::string& name, bool isometric,
                                          const char* function, const char* missingLine,
                                          const char* wrongKindLine) const {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) {
    throw EngineException(71, function, missingLine,
                          ": tried to create VFX that does not exist! Entered name was ", name);
  }
  if (found->second.isometric_ != isometric) {
    const std::string text = isometric
                                 ? ": called CreateIsoVFX on VFX that should not use isometric transform! VFX was "
                                 : ": called CreateVFX on VFX that should use isometric transform! VFX was ";
    throw EngineException(71, function, wrongKindLine, text, name);
  }
  return found->second;
}

int VFXManager::Append(VFXInstance instance) {
  instance.id_ = nextId_++;
  active_.push_back(std::move(instance));
  return active_.back().id_;
}

int VFXManager::CreateVFX(const std::string& name, glm::vec4 pos, float scale, Transform*,
                          bool fadeIn) {
  const VFXData& data = FindDefinition(name, false, __PRETTY_FUNCTION__, "211", "217");
  const glm::vec2 cell = CellSize(name);
  VFXInstance effect;
  effect.anim_ = name;
  effect.transform_ =
      glm::scale(glm::translate(glm::mat4(1.0f), glm::vec3(pos.x + data.offset_.x, pos.y + data.offset_.y, 0.0f)),
                 glm::vec3(cell.x * scale, cell.y * scale, 1.0f));
  SetDepth(effect.transform_, kForegroundLayer);
  effect.animationId_ = AnimationManager::GetInstance()->Play(name, 0);
  if (fadeIn) fades_.emplace(effect.animationId_, 0.0f);
  return Append(std::move(effect));
}

int VFXManager::CreateIsoVFX(const std::string& name, glm::vec4 pos, float scale, float angle,
                             const Transform* follow, glm::vec4 extraOffset) {
  const int followId = follow && follow->owner_ ? follow->owner_->id_ : kNoObject;
  return CreateIsoVFX(name, pos, scale, angle, followId, extraOffset);
}

int VFXManager::CreateIsoVFX(const std::string& name, glm::vec4 pos, float scale, float angle,
                             int followObjectId, glm::vec4 extraOffset) {
  const VFXData& data = FindDefinition(name, true, __PRETTY_FUNCTION__, "268", "274");
  const glm::vec4& offset = data.offset_;
  // The angle and the offset's own direction are brought to the same side of
  // zero before they are added (the game uses 6.28 for a full turn).
  float base = std::atan2(offset.y, offset.x);
  if (angle < 0.0f && base > 0.0f) {
    angle += 6.28f;
  } else if (angle > 0.0f && base < 0.0f) {
    base -= 6.28f;
  }
  const float t = base + angle;
  const float c = std::cos(t);
  const float s = std::sin(t);
  const glm::vec2 cell = CellSize(name);
  const float sx = cell.x * scale;
  const float sy = cell.y * (1.0f - std::fabs(s) / 2.0f) * scale;

  glm::mat4 rotation(1.0f);
  rotation[0] = glm::vec4(c, s, 0.0f, 0.0f);
  rotation[1] = glm::vec4(-s, c, 0.0f, 0.0f);
  VFXInstance effect;
  effect.anim_ = name;
  effect.transform_ = glm::translate(glm::mat4(1.0f), glm::vec3(pos.x, pos.y, 0.0f)) * rotation *
                      glm::translate(glm::mat4(1.0f), glm::vec3(offset.x, offset.y, 0.0f)) *
                      glm::scale(glm::mat4(1.0f), glm::vec3(sx, sy, 1.0f));
  SetDepth(effect.transform_, kForegroundLayer);
  effect.animationId_ = AnimationManager::GetInstance()->Play(name, 0);
  effect.follow_ = followObjectId;
  effect.rotatedOffset_ =
      glm::vec4(c * offset.x - s * offset.y, s * offset.x + c * offset.y, offset.z, offset.w);
  effect.extraOffset_ = extraOffset;
  return Append(std::move(effect));
}

void VFXManager::Update(float dt) {
  AnimationManager* animations = AnimationManager::GetInstance();
  for (auto it = active_.begin(); it != active_.end();) {
    if (animations->IsFinished(it->anim_, it->animationId_)) {
      fades_.erase(it->animationId_);
      it = active_.erase(it);
      continue;
    }
    if (it->follow_ != kNoObject) {
      const GameObject* followed = GameObjectManager::GetInstance()->FindObjectById(it->follow_);
      const Transform* transform = followed ? followed->Get<Transform>() : nullptr;
      if (transform) {
        it->transform_[3] = transform->position_ + it->rotatedOffset_ + it->extraOffset_;
      } else {
        it->follow_ = kNoObject;  // the object is gone: the effect stays where it was
      }
    }
    const auto fade = fades_.find(it->animationId_);
    if (fade != fades_.end()) {
      if (fade->second < kFadeSeconds) {
        fade->second += dt;
      } else {
        fades_.erase(fade);
      }
    }
    ++it;
  }
}

void VFXManager::Draw() {
  AnimationManager* animations = AnimationManager::GetInstance();
  for (VFXInstance& effect : active_) {
    glm::vec2 uvScale(1.0f), uvTransl(0.0f);
    GetFrameUV(uvScale, uvTransl, static_cast<int>(animations->GetFrame(effect.anim_, effect.animationId_)),
               effect.anim_);
    if (definitions_.at(effect.anim_).isometric_) {
      // Further up the screen sorts further back; with no map there is no
      // depth scale and the effect keeps the effects' layer.
      const float depthScale = MapManager::GetInstance()->IsoDepthScale();
      if (depthScale != 0.0f) effect.transform_[3].z = effect.transform_[3].y / depthScale;
    }
    const auto fade = fades_.find(effect.animationId_);
    const float alpha = fade != fades_.end() ? 2.0f * fade->second : 1.0f;
    PushDrawCall(kDrawWorldSprite, effect.anim_, effect.transform_, uvScale, uvTransl, glm::vec4(1.0f, 1.0f, 1.0f, alpha),
                 nullptr);
  }
}

void VFXManager::ClearVFX() {
  active_.clear();
  fades_.clear();
}
