#pragma once

#include <vector>

#include "frame/main_menu.h"

namespace qm {

class DungeonSelectButton;
class Image;
class MistGate;
class TabRow;
struct DungeonInfo;

/// The world map, on which a dungeon is chosen. It has five tabs, which open one after another as the guild goes on.
class DungeonSelectMenu : public MainMenu {
 public:
  enum Tab { kDungeons, kDungeonsTwo, kBosses, kBossesTwo, kPostgame };

  int lastMainButtonPressed = kDungeons;
  bool displayFeaturedItems = false;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();
  void UpdateFeaturedIcons();
  void SetLastMainButtonPress(int tab) { lastMainButtonPressed = tab; }

  /// Opens the dungeon's preparation screen.
  static void SelectDungeon(const DungeonInfo& dungeon);
  /// The same, unless the storehouse has no room for loot; then it says so.
  static void SelectDungeonIfThereIsRoom(const DungeonInfo& dungeon);

  void ButtonViewTab(int tab);
  void ButtonDisplayFeaturedItems();

 private:
  static bool IsTabOpen(int tab);

  Ref<TabRow> topButtonImages_;
  std::vector<Ref<Object>> regions_;
  std::vector<Ref<DungeonSelectButton>> dungeonSelectButtons_;  // of all regions
  Ref<Image> displayFeaturedItemsButtonImage_;
  Ref<MistGate> mistGate_;
};

}  // namespace qm
