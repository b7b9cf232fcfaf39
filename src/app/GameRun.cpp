#include "app/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/EngineSteps.h"
#include "app/EscapedError.h"
#include "app/Settings.h"
#include "core/AccessibilityShortcuts.h"
#include "core/Engine.h"
#include "core/EngineGlobals.h"
#include "core/Seams.h"
#include "graphics/particles/EmitterManager.h"
#include "platform/ErrorDialog.h"
#include "platform/FileLocations.h"
#include "platform/LargeBlocks.h"
#include "platform/SystemParameters.h"

Engine* StartEngine(TickSource& ticks, const WindowOptions& window) {
  ConnectLayers();
  RequireSeams();
  Engine* engine = new Engine(ticks);
  engine->SetDataSteps(DefaultDataSteps());
  engine->SetSoundStartup(DefaultSoundStartup());
  engine->SetAfterUpdate(DefaultAfterUpdate());
  engine->SetShutdownSteps(DefaultShutdownSteps());
  RegisterSystems(*engine);
  // The random choices are reseeded from the clock the frames run on, so a run
  // on a stepped clock (the scripted playthrough) draws from its own time.
  EmitterManager::GetInstance()->SetTickSource(&ticks);
  engine->Initialize();
  LoadSettings(FileLocations::ReadPath("Quilm.ini"), FileLocations::WritePath("Quilm.ini"), window);
  return engine;
}

void StopEngine(Engine* engine) {
  engine->Shutdown();
  delete engine;
}

namespace {

// Exit status of an error that escaped every guard; an ordinary quit is 1.
constexpr int kEscapedErrorStatus = 2;

int RunUnguarded(TickSource& ticks, const WindowOptions& window) {
  // Before anything large is allocated: the pictures, decoded on many threads,
  // then leave no freed memory resident behind them.
  ReturnLargeBlocksToSystem();
  SaveAccessibilitySettings();
  SetAccessibilityShortcuts(false);
  Engine* engine = StartEngine(ticks, window);
  while (isRunning) engine->RunFrame();
  StopEngine(engine);
  SystemParameters::FreeConsole();
  std::fflush(stdout);
  SetAccessibilityShortcuts(true);
  return 1;
}

[[noreturn]] void EndOnEscapedError(const EscapedError& error) {
  std::cerr << error.text_ << std::endl;
  std::fflush(stdout);
  SetAccessibilityShortcuts(true);
  // Held until the player closes it: a game started from the desktop's menu
  // has no error stream anyone reads.
  ErrorDialog::Show(error.text_, error.file_);
  // _Exit: a texture loader thread may still run, and static teardown must not race it.
  std::_Exit(kEscapedErrorStatus);
}

}  // namespace

int RunGame(TickSource& ticks, const WindowOptions& window) {
  try {
    return RunUnguarded(ticks, window);
  } catch (...) {
    EndOnEscapedError(EscapedError::Current());
  }
}
