#include "core/InputSystem.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

#include "core/EngineGlobals.h"
#include "core/SceneManager.h"
#include "core/Seams.h"
#include "platform/SdlInputSource.h"

InputSystem* InputSystem::instance_ = nullptr;

namespace {

constexpr uint8_t kDownBit = 0x80;

struct NamedRange {
  unsigned first, last;
  const char* names;  // one name per code, '|'-separated; "" for a letter/digit run
};

std::string NameIn(const char* names, unsigned index) {
  std::string all = names;
  size_t start = 0;
  // For "Left|Up|Right|Down" and index 2, start goes 0, 5, 8 and the cut is 5 characters, Right.
  // After the last name find gives npos, and substr stops at the end of the text.
  for (unsigned i = 0; i < index; ++i) start = all.find('|', start) + 1;
  return all.substr(start, all.find('|', start) - start);
}

// A list needs one name per code of its range: an index just past the last name would wrap NameIn
// round to the first.
constexpr NamedRange kNames[] = {
    {1, 2, "LMB|RMB"},        {4, 4, "MMB"},      {8, 9, "Backspace|Tab"}, {13, 13, "Enter"},
    {16, 16, "Shift"},        {27, 27, "ESC"},    {32, 32, "Space"},       {37, 40, "Left|Up|Right|Down"},
    {48, 57, ""},             {65, 90, ""},       {160, 161, "LShift|RShift"},
    {186, 192, ";|+|,|-|.|/|`"}, {219, 222, "[|\\|]|'"},
};

// Every pad control in use, one bit each: the buttons, the left stick's four
// directions, the right stick and the two triggers.
unsigned PadControls(const PadState& pad) {
  if (!pad.connected) return 0;
  unsigned bits = 0, bit = 1;
  for (size_t b = 0; b < pad.buttons.size(); ++b, bit <<= 1) bits |= pad.buttons[b] ? bit : 0;
  const glm::vec2 left = PadKeys::DeadZoned(pad.leftX, pad.leftY);
  for (bool on : {left.x < -PadKeys::kDirection, left.x > PadKeys::kDirection, left.y < -PadKeys::kDirection,
                  left.y > PadKeys::kDirection, PadKeys::DeadZoned(pad.rightX, pad.rightY) != glm::vec2(0.0f),
                  pad.leftTrigger > PadKeys::kTriggerDown, pad.rightTrigger > PadKeys::kTriggerDown}) {
    bits |= on ? bit : 0;
    bit <<= 1;
  }
  return bits;
}

}  // namespace

InputSystem::InputSystem() : ISystem("Input System"), source_(std::make_shared<SdlInputSource>()) {}

InputSystem* InputSystem::GetInstance() {
  if (!instance_) instance_ = new InputSystem();
  return instance_;
}

void InputSystem::DestroyInstance() {
  delete instance_;
  instance_ = nullptr;
}

void InputSystem::SetSource(std::shared_ptr<InputSource> source) {
  source_ = source ? std::move(source) : std::make_shared<SdlInputSource>();
}

void InputSystem::Initialize() {
  for (int code = 0; code < 256; ++code) keyStates_[code] = KeyState::Up;
}

void InputSystem::Update(float) {
  SamplePad();
  uint8_t sample[256];
  if (!source_->GetKeyboardState(sample)) return;  // a failed read leaves everything as it was
  const glm::ivec2 mouse = GetMousePixel();
  NoteDevice(sample, mouse);
  barPresses_.Apply(sample, [this, mouse] { return PointerOnBar(mouse); });
  // In the level being played the pad walks, aims and fights; elsewhere it points and clicks.
  const PadKeys::Mode mode = !isPaused && IsGameplaySceneActive() ? PadKeys::Mode::Level : PadKeys::Mode::Pages;
  padKeys_.Apply(pad_, keyBindings_, mode, sample);
  const bool b = pad_.Down(PadButton::B);
  padBack_ = b && !padBHeld_ && mode == PadKeys::Mode::Pages;
  padBInPlay_ = b && !padBHeld_ && mode == PadKeys::Mode::Level;
  padBHeld_ = b;
  MoveCursorByPad(mode);
  std::copy(std::begin(sample), std::end(sample), std::begin(current_));
  for (int code = 0; code < 256; ++code) {
    const bool down = (current_[code] & kDownBit) != 0;
    const bool changed = current_[code] != previous_[code];
    keyStates_[code] = down ? (changed ? KeyState::Pressed : KeyState::Held)
                            : (changed ? KeyState::Released : KeyState::Up);
  }
  std::copy(std::begin(current_), std::end(current_), std::begin(previous_));
}

KeyState InputSystem::GetKeyState(int code) const {
  auto it = keyStates_.find(code);
  return it == keyStates_.end() ? KeyState::Up : it->second;
}

void InputSystem::SetKeyBindings(std::vector<int> bindings) { keyBindings_ = std::move(bindings); }

std::vector<int> InputSystem::GetPressedKeys() const {
  std::vector<int> pressed;
  for (int code = 0; code < 256; ++code) {
    if (GetKeyState(code) == KeyState::Pressed) pressed.push_back(code);
  }
  return pressed;
}

std::string InputSystem::GetKeyName(unsigned code) {
  if (code >= 112 && code <= 123) return "F" + std::to_string(code - 111);
  for (const NamedRange& range : kNames) {
    if (code < range.first || code > range.last) continue;
    if (range.names[0] == '\0') return std::string(1, static_cast<char>(code));  // digits, letters
    return NameIn(range.names, code - range.first);
  }
  return "";
}

void InputSystem::NoteDevice(const uint8_t keyboard[256], glm::ivec2 mouse) {
  const bool keyboardNews = !std::equal(keyboard, keyboard + 256, lastKeyboard_) || mouse != deviceMouse_;
  std::copy(keyboard, keyboard + 256, lastKeyboard_);
  deviceMouse_ = mouse;
  const unsigned pad = PadControls(pad_);
  const bool padNews = (pad & ~padControls_) != 0;  // a control newly in use; one held still is no news
  padControls_ = pad;
  if (padNews) {
    fromPad_ = true;
  } else if (keyboardNews) {
    fromPad_ = false;
  }
}

void InputSystem::SamplePad() {
  source_->GetPadState(pad_);
  // The count is compared with the last one seen: going from 1 to 2 sets the flag, and a second 2
  // clears it.
  padUnplugged_ = pad_.unplugs > unplugsSeen_;
  unplugsSeen_ = pad_.unplugs;
}

glm::vec2 InputSystem::GetMouseScreenPosition() {
  int x = 0, y = 0;
  source_->GetMousePosition(x, y);
  const glm::ivec2 mouse(x, y);
  // A cursor placed by the pad stands until the mouse reports another pixel; otherwise the mouse's
  // point is converted afresh on each call.
  if (!padCursor_ || mouse != lastMouse_) {
    const glm::mat4 toDevice = View().screenToNDC ? View().screenToNDC() : glm::mat4(1.0f);
    const glm::vec4 device = toDevice * glm::vec4(static_cast<float>(x), static_cast<float>(y), 0.0f, 1.0f);
    cursor_ = {device.x, device.y};
    padCursor_ = false;
  }
  lastMouse_ = mouse;
  return cursor_;
}

void InputSystem::MoveCursorByPad(PadKeys::Mode mode) {
  if (!pad_.connected) return;
  const glm::vec2 right = PadKeys::DeadZoned(pad_.rightX, pad_.rightY);
  // On pages the pad moves the menu focus instead (its directions are the arrow keys).
  if (mode != PadKeys::Mode::Level || right == glm::vec2(0.0f)) return;
  // Device units are stretched across the picture: a pixel is `aspect` times
  // more of the height's span than of the width's. The pad reports y down.
  const float aspect = CurrentCameraView().aspect;
  const glm::vec2 toDevice(1.0f, -1.0f / aspect);
  // The camera keeps the guardian in the middle: the cursor sits where the stick points from there.
  GetMouseScreenPosition();  // a mouse moved before the stick is taken in first
  cursor_ = glm::normalize(right) * toDevice * (2.0f * kAimReach * aspect);
  padCursor_ = true;
}

glm::vec2 DeviceToCameraUnits(glm::vec2 device, glm::vec2 cameraPosition, float viewWidth, float aspect) {
  // Device (1, -1), camera (100, 50), width 1920 and aspect 0.5 give (1060, -430).
  return {cameraPosition.x + device.x * viewWidth / 2.0f, cameraPosition.y + device.y * viewWidth * aspect / 2.0f};
}

glm::ivec2 InputSystem::GetMousePixel() {
  int x = 0, y = 0;
  source_->GetMousePosition(x, y);
  return {x, y};
}

glm::vec2 InputSystem::GetMouseWorldPosition() {
  const CameraView camera = CurrentCameraView();
  return DeviceToCameraUnits(GetMouseScreenPosition(), {camera.position.x, camera.position.y}, camera.viewWidth,
                             camera.aspect);
}

bool InputSystem::PointerOnBar(glm::ivec2 mouse) const {
  if (!View().screenToNDC) return false;  // no window, no bars
  if (padCursor_ && mouse == lastMouse_) return false;  // the pad's cursor keeps to the picture
  // The pixel's centre, so the rows and columns next to the picture count as bars.
  const glm::vec2 centre = glm::vec2(mouse) + 0.5f;
  const glm::vec4 p = View().screenToNDC() * glm::vec4(centre, 0.0f, 1.0f);
  return std::fabs(p.x) > 1.0f || std::fabs(p.y) > 1.0f;
}
