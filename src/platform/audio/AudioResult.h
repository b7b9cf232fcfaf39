#pragma once

namespace audio {

// Outcome of every audio-layer call.
enum class Result {
  Ok = 0,
  InvalidHandle,
  EventNotFound,
  BusNotFound,
  FileNotFound,
  FileBad,
  InvalidParam,
  ParameterNotFound,
  NotInitialized,
  Internal,
};

// The sentence describing a result, as shown to the player's error stream.
const char* ErrorString(Result result);

// Version stamp the sound system passes at creation; any value is accepted.
constexpr unsigned kHeaderVersion = 0x00020111;

enum class SpeakerMode { Default, Stereo };
enum InitFlags : unsigned { INIT_NORMAL = 0, STUDIO_INIT_NORMAL = 0, LOAD_BANK_NORMAL = 0 };

enum class PlaybackState { Playing, Starting, Stopping, Stopped };
enum class StopMode { AllowFadeOut, Immediate };

}  // namespace audio
