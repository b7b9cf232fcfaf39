#pragma once
#include "app/CommandLine.h"

class Engine;
class TickSource;

// The whole game from start-up to shutdown on the given clock: the entry
// point's body, shared by the game and by programs that drive it. Returns 1
// after an ordinary quit; an error that escaped every guard ends the process
// with status 2 and its text on the error stream, shown in a message box too
// (ErrorDialog) until the player closes it. The window options apply over
// Quilm.ini.
int RunGame(TickSource& ticks, const WindowOptions& window = {});

// The game's engine on the given clock, started as the game starts it (layers
// connected, data, sound and systems up, the settings read, then the window
// options); the caller runs its frames.
Engine* StartEngine(TickSource& ticks, const WindowOptions& window = {});
// The engine's ordered shutdown; deletes it.
void StopEngine(Engine* engine);
