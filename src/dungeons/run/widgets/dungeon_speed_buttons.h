#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Image;
class Label;

/// The five speeds of a run. Mastery of the dungeon unlocks the faster ones, and the running one doubles as pause.
class DungeonSpeedButtons : public Component {
 public:
  void Bind(Binder& bind) override;

  /// In the current dungeon. False for a speed that does not exist.
  static bool IsUnlocked(int speed);

  /// Returns the slowest speed, from the running one up, that was locked at the last refresh and is not now.
  std::optional<int> Refresh();
  /// For a new run, in which nothing counts as newly unlocked.
  void ForgetLocks();

 private:
  struct SpeedButton {
    Ref<Image> image;
    Ref<Object> number, pauseIcon, lockIcon;
    Ref<Label> unlockLevel;
  };

  std::vector<SpeedButton> buttons_;
  Ref<Object> pauseStateIcon_;
};

}  // namespace qm
