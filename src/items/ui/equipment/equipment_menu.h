/*
 * Declares the equipment screen, whose code is split in two: equipment_menu.cpp draws it and
 * handles single pieces, while equipment_menu_best.cpp runs "equip best". The two halves meet in
 * UpdateMenu, which the routines call at their end, and in CanUseEquipBest, which both the drawing
 * and the buttons ask. The "equip best" work runs as routines that can span several frames, with
 * calculatingPanel_ covering the wait.
 */
#pragma once

#include <vector>

#include "characters/character_types.h"
#include "characters/ui/member_menu.h"
#include "frame/ui/row_pool.h"
#include "items/item_fwd.h"
#include "items/ui/equipment/equipment_menu_stat.h"

namespace qm {

class ChangeLootFilterMenu;
class CharacterFaceDisplay;
class EquipBestPanel;
class EquipmentMenuEquipButton;
class Image;
class InventoryMenu;
class Label;
class ScrollView;
class TabRow;
// Declared without their values, which is enough to hold or pass them, because a scoped enum has
// int as its underlying type by default.
enum class InventoryClickModeType;
enum class StatGroup;

/// The screen on which a member is dressed from the storehouse, piece by piece or by "equip best".
class EquipmentMenu : public MemberMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void UpdateLayers() override;
  void GoBackOneStep() override;
  void ResetMenu();
  void UpdateMenu();

  /// On the menus' current character, whichever screen is open. The caller sees to the storehouse and the old piece.
  void EquipItemToSlot(EquipPtr equipItem, int overrideSlot = 0);
  void RemoveEquipFromSlot(int equipSlotToRemoveItemFrom);
  static bool CanUseEquipBest();

 private:
  // The values serve as tab indexes, so their order has to match the tabs in the scene: BonusStats
  // selects tab 1.
  enum class StatsSection { MainStats, BonusStats, Skills, UniqueEffects };

  void OnWake() override;
  void OnHidden() override;
  void OnMemberChanged() override { ResetMenu(); }
  void ShowSection(StatsSection section);
  void UpdateSlots();
  void UpdateStatsSection();
  void UpdateActions();
  void DisplayStats(StatGroup group);
  void DisplayUniqueEffects();
  void ButtonRemoveAll();
  void ButtonOpenInventoryFilter();
  void FinishChange(int pointsBefore);

  void ButtonEquipBest();
  void ButtonEquipBestAll();
  // Takes the pointer by value, so the routine holds its own copy while suspended. With false, the
  // waiting panel stays up for the next member.
  Routine EquipBest(CharacterPtr character, bool restorescreenonfinish);
  Routine EquipBestAll();

  std::vector<Ref<EquipmentMenuEquipButton>> equipButtons_;
  RowPool<EquipmentMenuStat> stats_;
  Ref<ScrollView> statsScroll_;
  Ref<TabRow> statsTabs_;
  Ref<Label> statsUniqueEffectsText_;
  Ref<InventoryMenu> inventoryMenu_;
  Ref<ChangeLootFilterMenu> changeLootFilterMenu_;
  Ref<Image> filterInventoryButtonImage_;
  Ref<Object> onExpeditionLabel_;
  Ref<Object> menuButtons_;

  Ref<Image> equipBestButtonImage_;
  Ref<Image> equipBestAllButtonImage_;
  Ref<Object> equipBestButtonErrorMessage_;
  Ref<EquipBestPanel> equipBestPanel_;
  Ref<Object> equipBestAllPanel_;
  Ref<Object> calculatingPanel_;
  Ref<Label> calculatingPanelCharacterName_;
  Ref<CharacterFaceDisplay> calculatingPanelCharacterFace_;

  StatsSection currentStatsSection_ = StatsSection::MainStats;
  // Holds the zero value until the menu is first hidden.
  InventoryClickModeType menuInventoryClickMode_{};
};

}  // namespace qm
