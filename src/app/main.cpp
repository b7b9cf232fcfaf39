#include "app/GameRun.h"
#include "platform/TickSource.h"

int main(int, char**) {
  SdlTickSource ticks;
  return RunGame(ticks);
}
