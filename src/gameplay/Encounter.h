#pragma once

// One encounter of a level. Only what other behaviours read so far.
struct Encounter {
  bool active_ = false;  // triggered and neither cleared nor reset
};
