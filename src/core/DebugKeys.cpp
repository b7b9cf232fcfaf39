/*
 * Puts one switch, off at start, in front of the input system's key states; KeyIs tests it first,
 * so the input system is not asked while it is off.
 */
#include "core/DebugKeys.h"

#include "core/InputSystem.h"

namespace {

constexpr int kCtrl = 17;
bool enabled = false;

bool KeyIs(int code, KeyState state) { return enabled && InputSystem::GetInstance()->GetKeyState(code) == state; }

}  // namespace

void EnableDebugKeys(bool on) { enabled = on; }

bool DebugKeyPressed(int code) { return KeyIs(code, KeyState::Pressed); }

bool DebugKeyHeld(int code) { return KeyIs(code, KeyState::Held); }

bool DebugCtrlHeld() { return DebugKeyHeld(kCtrl); }

bool DebugCtrlKeyPressed(int code) { return DebugCtrlHeld() && DebugKeyPressed(code); }
