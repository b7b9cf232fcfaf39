#pragma once
#include <cstdint>
#include <vector>

class GameObject;

// The level's spirits and how many have come home: the count that completes a
// level, and the player's respawn point below the spirits' tree. The object
// manager reports its changes through ObjectPassHooks (InstallLevelProgress).
class LevelProgress {
 public:
  static LevelProgress* GetInstance();  // lives as long as the program

  // Appends the level's spirits (characters whose name holds "Kodama" and
  // whose behaviour is a KodamaBehavior) to kodamas_ and points each at the
  // first "KodamaTree"; a second call without a Clear lists them twice.
  void LinkKodamas();
  // The frame's last object step: counts the linked spirits found rescued and,
  // during play, completes the level once all of them are. No count once the
  // level is complete.
  void CountRescued();
  // A "KodamaTree" just added gives the first player present then the respawn
  // point 1000 below it, making the player's behaviour when it has none.
  void ObjectAdded(GameObject& object);
  // Drops an object about to be deleted from kodamas_.
  void ObjectDeleting(const GameObject& object);
  // Empties kodamas_ and the count, as the object list was emptied.
  void Clear();

  // Read directly by the HUD and the scenes; changed only by the calls above.
  std::vector<GameObject*> kodamas_;  // not owning; the level's spirits in list order
  std::int32_t rescuedCount_ = 0;     // linked spirits found rescued by the last update
};

// Connects the progress to the object manager's hooks.
void InstallLevelProgress();
