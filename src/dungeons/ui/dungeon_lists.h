/// The lists of items and of monsters on the screens before and after a run.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "items/item_fwd.h"

namespace qm {

class Image;
class Label;
class MonsterViewButton;
class Pager;
struct DungeonInfo;
struct MonsterInfo;

/// An item to look at, but not to do anything with.
class DungeonViewItemButton : public Component {
 public:
  ItemPtr itemOnButton;

  void Bind(Binder& bind) override;
  /// Null empties the button.
  void UpdateButton(ItemPtr item);
  void ButtonPress();
  void OnButtonOver();

 private:
  Ref<Image> frame_, itemIcon_;
  Color plainColor_;
};

/// Everything that a dungeon can drop, a page at a time.
class DungeonItemList : public Component {
 public:
  void Bind(Binder& bind) override;
  void ShowDropsOf(const DungeonInfo& dungeon);

 private:
  void TurnPage(int step);

  std::vector<ItemPtr> dungeonViewItems_;
  std::vector<Ref<DungeonViewItemButton>> dungeonViewItemButtons_;
  Ref<Pager> pager_;
  int page_ = 0;
};

/// Kinds of monster, each with a number defeated.
class DungeonMonsterList : public Component {
 public:
  struct Entry {
    const MonsterInfo* monster;
    int defeated;
  };

  void Bind(Binder& bind) override;
  /// As many as there are buttons.
  void ShowMonsters(const std::vector<Entry>& entries);
  /// With the guild's totals.
  void ShowMonstersOf(const DungeonInfo& dungeon);

 private:
  std::vector<Ref<MonsterViewButton>> monsterViewButtons_;
};

}  // namespace qm
