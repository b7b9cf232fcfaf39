#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Synth.h"
#include "platform/audio/BankFile.h"

// Everything the game's sound content holds: the buses, the events of each
// bank, and the recipe of every sample.
namespace catalogue {

struct SampleJob {
  std::string name;
  std::function<synth::Buffer()> make;
};

struct BankPlan {
  std::string fileName;           // e.g. "Music.bank"
  audio::BankData data;           // events and buses; samples are filled in later
  std::vector<SampleJob> samples;
};

std::vector<BankPlan> Plan();

// The GUID list: banks, the buses in their fixed order, events and parameters.
std::string GuidList(const std::vector<BankPlan>& banks);

}  // namespace catalogue
