#pragma once
#include <list>
#include <map>
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/audio/StudioSystem.h"

// An event instance the sound system started and still lists.
struct ActiveSound {
  audio::EventInstance instance_;
  std::string path_;  // full event path
  std::string name_;  // the short name the caller used
};

// A loaded bank and the file it came from.
struct BankEntry {
  audio::Bank bank_;
  std::string path_;
};

// The "Sound System" engine system: plays events by their short names (the
// last component of a path in the GUID list) and updates the mix each frame.
class SoundSystem : public ISystem {
 public:
  static SoundSystem* GetInstance();  // created on first use
  // Releases the instances, banks and studio system, then deletes the system.
  static void DestroyInstance();

  // The GUID list and banks under "Assets/Sound/Quilm/Build/"; codes 17 and 19.
  void Initialize() override;
  void Update(float dt) override { (void)dt; }
  void Draw() override;  // the per-frame sound update and the drop of ended instances

  void playOneShot(const std::string& name);  // code 6 for an event that is no one-shot
  // Plays an event through once as playOneShot does, a looping one too: for
  // the caller that knows its loop ends by itself.
  void playOnce(const std::string& name);
  void startLoop(const std::string& name);  // starts, or resumes a listed instance
  void stopLoop(const std::string& name);   // pauses, releases and drops at once
  void setParam(const std::string& event, const std::string& parameter, float value);
  void stopSound(const std::string& name, bool allowFadeOut);  // dropped by a later Draw

  // The bus at a position among the GUID list's bus lines; nullptr when there is none.
  audio::Bus* GetBus(int position);

  // Initialize with other files (tests use fixture folders).
  void InitializeFrom(const std::string& guidsPath, const std::string& bankFolder);
  // Fills eventPaths_ and listedBanks_ from the GUID list and returns its bus paths in file order.
  std::vector<std::string> ParseGUIDs(const std::string& path);

  audio::StudioSystem* studio_ = nullptr;
  audio::CoreSystem* core_ = nullptr;
  std::map<std::string, std::string> eventPaths_;
  std::map<int, BankEntry> banks_;
  std::map<int, audio::Bus> buses_;
  std::map<int, float> unfoundBusVolumes_;  // volumes the settings gave to positions without a bus
  std::list<ActiveSound> activeSounds_;
  std::string guidsPath_, bankFolder_;  // where Initialize read the names and the banks
  std::vector<std::string> listedBanks_;   // the banks the GUID list names ("Master" for bank:/Master)
  std::vector<std::string> missingBanks_;  // the files of listed banks the folder lacks

 private:
  SoundSystem() : ISystem("Sound System") {}
  void ReleaseAll();  // the shutdown steps: instances, banks, studio system
  // Starts an instance and lists it until it stops; code 6 for a loop when mustBeOneShot.
  void PlayThrough(const std::string& name, bool mustBeOneShot);
  const std::string& FullPath(const std::string& name, const char* operation, const char* what = "event");
  ActiveSound* FindByPath(const std::string& path);
  // The event's description; false when it is silent because its bank is missing.
  bool FindEvent(const std::string& path, audio::EventDescription& description);
  void SayMissingBanks();  // once, at start-up
  static SoundSystem* instance_;
};
