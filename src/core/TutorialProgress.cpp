#include "core/TutorialProgress.h"

namespace {

bool finished = false;  // a first run, or a settings file from before the tutorial was remembered

}  // namespace

bool TutorialFinished() { return finished; }

void SetTutorialFinished(bool value) { finished = value; }
