/*
 * Maps each result code to a fixed English sentence; the strings are literals, so callers must not
 * free them.
 */
#include "platform/audio/AudioResult.h"

namespace audio {

const char* ErrorString(Result result) {
  // With no default label, a compiler can warn when a new Result has no sentence here.
  switch (result) {
    case Result::Ok: return "Success.";
    case Result::InvalidHandle: return "The sound object no longer exists.";
    case Result::EventNotFound: return "No sound event has that path.";
    case Result::BusNotFound: return "No mixer bus has that path.";
    case Result::FileNotFound: return "The sound bank file could not be opened.";
    case Result::FileBad: return "The sound bank file is damaged or not a bank.";
    case Result::InvalidParam: return "A value given to the sound call is out of range.";
    case Result::ParameterNotFound: return "The sound event declares no parameter of that name.";
    case Result::NotInitialized: return "The sound system has not been set up.";
    case Result::Internal: return "The sound system failed inside.";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "Unknown sound error.";
}

}  // namespace audio
