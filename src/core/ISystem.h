#pragma once
#include <string>
#include <utility>

// An engine system: initialised once, then updated and drawn every frame in
// registration order.
class ISystem {
 public:
  explicit ISystem(std::string name) : name_(std::move(name)) {}
  virtual ~ISystem() = default;
  ISystem(const ISystem&) = delete;
  ISystem& operator=(const ISystem&) = delete;

  virtual void Initialize() = 0;
  virtual void Update(float dt) = 0;
  virtual void Draw() = 0;

  const std::string name_;  // display name; the engine matches "Sound System" by it
};
