#pragma once

#include <array>
#include <vector>

#include "frame/main_menu.h"
#include "items/inventory.h"

namespace qm {

class DungeonBadge;
class DungeonMonsterList;
class InventoryMenu;
class Label;
class Pager;
class ResultsMenuCharacterCard;
class ScrollView;
class TabRow;
struct DungeonInfo;
struct ExpeditionData;

/// Tells what a run or an expedition came to, and enters it in the guild's lifetime statistics.
class DungeonResultsMenu : public MainMenu {
 public:
  const DungeonInfo* completedDungeon = nullptr;
  int currentSection = 0;
  int partyPage = 0;
  int dungeonLogPage = 0;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void GoBackOneStep() override { ButtonExit(); }
  void TurnOffMenu() { Hide(); }
  void SetUpMenu();
  void UpdateMenu();

  void ButtonSection(int sectionNumber);
  void ButtonExit();
  void ButtonGoToDungeon();
  bool CanSeeEndCredits() const;
  static void CheckForAchievements(const ExpeditionData& report);

 private:
  void ShowTotals(const ExpeditionData& report);
  void ShowFindings(const ExpeditionData& report);
  void UpdatePartyPage(const ExpeditionData& report);
  void UpdateLogPage(const ExpeditionData& report);

  Inventory loot_;
  Ref<DungeonBadge> badge_;
  Ref<Label> dungeonLevelUpsText_, dungeonLogText_;
  /// Visits completed and lost, mastery, monsters, items, valts and the time taken.
  std::array<Ref<Label>, 7> totals_;
  Ref<TabRow> sectionButtonImages_;
  std::vector<Ref<Object>> sectionPanels_;
  std::vector<Ref<ResultsMenuCharacterCard>> characterCards_;  // one party's
  Ref<Pager> partyPager_, dungeonLogPager_;
  Ref<InventoryMenu> statsInventory_;
  Ref<DungeonMonsterList> monsters_;
  Ref<Object> dungeonLogButton_;
  Ref<ScrollView> dungeonLogScrollRect_;
};

}  // namespace qm
