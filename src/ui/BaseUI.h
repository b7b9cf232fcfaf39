#pragma once
#include <map>
#include <memory>
#include <string>

#include <cereal/cereal.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/DataBounds.h"
#include "core/JsonForms.h"

// The class an element's file names, as its type_ number.
struct UIType {
  enum : int {
    Button = 0,
    Static = 1,
    Heart = 2,
    ProgressBar = 3,
    KodamaUI = 4,
    EnemyHealthOutline = 5,
    EnemyHealthBar = 6,
    WaveTracker = 7,
    Slider = 8,
    ToggleButton = 9,
    RemappableButton = 10,
  };
};

// The name a state map holds for a state; "" when it has none.
std::string StateName(const std::map<int, std::string>& names, int state);
// Counts a state's timer down by dt (a missing timer reads 0) and says whether
// it was already out, at or below 0, before this step.
bool CountDown(std::map<int, float>& timers, int state, float dt);

// Raises an element's draw layer by one for as long as it lives, so a label or
// overlay drawn meanwhile lies in front of the element; the layer goes back
// even when a draw throws.
class NearerLayer {
 public:
  explicit NearerLayer(int& layer) : layer_(layer) { ++layer_; }
  ~NearerLayer() { --layer_; }
  NearerLayer(const NearerLayer&) = delete;
  NearerLayer& operator=(const NearerLayer&) = delete;

 private:
  int& layer_;
};

// A menu widget or heads-up element. The UI manager applies nextState_ before
// each Update, then draws the element while its layer is on.
class BaseUI {
 public:
  BaseUI() = default;
  virtual ~BaseUI() = default;

  // A fresh copy as read from the file, run-time fields started anew.
  virtual std::unique_ptr<BaseUI> Clone() const = 0;
  virtual void Draw() {}
  virtual void OnEnterState() {}  // state_ has just become the requested one
  virtual void Update(float dt) { (void)dt; }
  virtual void OnExitState() {}  // state_ is about to change

  // A screen sprite centred on position_, half size scale_ in view units, at layer_'s depth.
  void DrawTexture(const std::string& name);
  // The same in another colour (the queue clamps it to 0..1).
  void DrawTexture(const std::string& name, const glm::vec4& color);
  // A world sprite with the caller's model; its depth becomes layer_'s.
  void DrawWorldTexture(const std::string& name, glm::mat4 model);

  template <class Archive>
  void save(Archive& ar) const {
    ar(CEREAL_NVP(type_), CEREAL_NVP(layer_), CEREAL_NVP(textureName_), CEREAL_NVP(position_),
       CEREAL_NVP(rotation_), CEREAL_NVP(scale_));
  }
  template <class Archive>
  void load(Archive& ar) {
    ar(CEREAL_NVP(type_), CEREAL_NVP(layer_), CEREAL_NVP(textureName_), CEREAL_NVP(position_),
       CEREAL_NVP(rotation_), CEREAL_NVP(scale_));
    CheckBounds({{"position_.x", position_.x, DataBounds::kPosition},
                 {"position_.y", position_.y, DataBounds::kPosition},
                 {"rotation_", rotation_, DataBounds::kAngle},
                 {"scale_.x", scale_.x, DataBounds::kScale},
                 {"scale_.y", scale_.y, DataBounds::kScale}});
  }

  int state_ = -1;
  int nextState_ = -1;
  int type_ = -1;
  int layer_ = -1;  // draw-layer code, gives the depth
  std::string textureName_;
  glm::vec2 position_{0.0f, 0.0f};  // centre in device coordinates, y up
  float rotation_ = 0.0f;           // degrees, counter-clockwise
  glm::vec2 scale_{0.0f, 0.0f};     // half size in view units
  int animationId_ = -1;

 protected:
  // translate(centre) * rotate(rotation_) * scale(halfSize): a quad turned like the element.
  glm::mat4 TurnedQuad(glm::vec2 centre, glm::vec2 halfSize) const;
  // The file's shared fields: type_, layer_, texture, position, rotation, scale.
  void CopyFileFieldsFrom(const BaseUI& other);
};
