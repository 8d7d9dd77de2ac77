/// The smaller parts of the preparation screen.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class DungeonViewItemButton;
class Image;
class Label;
class Pager;
class UtilityLoadout;

/// The chance that an expedition's run succeeds or, in a dungeon without end, the floor that the party starts on.
class DungeonSuccessChanceDisplay : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateDisplay(float chance);
  void UpdateCurrentFloorDisplay(int floor);

 private:
  Ref<Label> successChanceText_, successChanceNumberText_;
};

/// The number and the five items of a pack that the party takes along.
class DungeonBeltPreview : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowLoadout(const UtilityLoadout& loadout);

 private:
  Ref<Label> loadoutText_;
  std::vector<Ref<DungeonViewItemButton>> items_;
};

/// Offers the first floor of the endless dungeon, and every tenth that the guild has reached.
class EndlessDungeonFloorPanel : public Component {
 public:
  static int HighestStartingFloor();

  void Bind(Binder& bind) override;
  void TurnOn();

 private:
  int FloorOnButton(int button) const;
  int PageCount() const;

  std::vector<Ref<Image>> endlessDungeonFloorButtons_;
  std::vector<Ref<Label>> floorText_;
  Ref<Pager> pager_;
  int page_ = 0;
};

}  // namespace qm
