#pragma once

#include <optional>
#include <string>
#include <vector>

#include "characters/ui/member_menu.h"
#include "items/equip_upgrades.h"
#include "screens/description/description_texts.h"

namespace qm {

class Animator;
class ChangeLootFilterMenu;
class CostRow;
class Image;
class InventoryMenu;
class ItemDisplay;
class Label;
class Pager;
class UpgradeEquipmentButton;
class UpgradingEquipmentMenuEquipButton;

/// The forge: improves one piece where it is, be that on a member, in a pack or in the storehouse. The building's
/// level decides which improvements are on offer.
class UpgradingEquipmentMenu : public MemberMenu {
 public:
  void Bind(Binder& bind) override;
  /// Starts with nothing on the anvil.
  void TurnOnMenu() override;
  void UpdateLayers() override;
  void GoBackOneStep() override;
  void UpdateMenu();
  void SetNewEquip(EquipPtr newEquip);

 private:
  void BindHandlers(Binder& bind);
  void UpdateSlots();
  void UpdateActions();
  void UpdateSpecificModsPanel();
  void ButtonOpenInventoryPanel();
  void ButtonOpenInventoryFilter();
  void TurnSpecificModPage(int step);

  void ButtonUpgrade(MainUpgrade upgrade);
  void ButtonRerollStatUpgrade(int bonusSlot);
  void ButtonOpenChooseSpecificModPanel(int bonusSlot);
  void ButtonSpecificModUpgrade(int button);
  UpgradeQuote QuoteChoiceOf(const StatInfo& stat) const;
  void RerollAllRolls();
  /// Flashes the bonus line at that index, or every one.
  void FlashBonus(std::optional<int> onlyBonus);
  void FinishUpgrade();

  std::vector<Ref<UpgradingEquipmentMenuEquipButton>> equipButtons_;
  std::vector<Ref<UpgradingEquipmentMenuEquipButton>> utilityButtons_;
  Ref<Object> instruction_;
  Ref<Object> anvil_;
  Ref<ItemDisplay> itemDisplay_;
  Ref<Animator> itemDisplayAnimator_;
  Ref<Label> equipmentInfoText_;
  /// Laid over the description, it lights the lines that an improvement changed.
  Ref<Label> equipmentInfoUpgradeText_;
  Ref<Animator> equipmentInfoUpgradeAnimator_;
  Ref<Animator> perfectRollPopup_;

  /// In the order of MainUpgrade.
  std::vector<Ref<UpgradeEquipmentButton>> upgradeButtons_;
  Ref<Label> perfectRollChanceText_;
  Ref<Object> bonusActions_;
  std::vector<Ref<UpgradeEquipmentButton>> rerollButtons_;
  std::vector<Ref<UpgradeEquipmentButton>> chooseButtons_;
  Ref<CostRow> rerollCost_;
  Ref<CostRow> chooseCost_;

  Ref<Object> chooseSpecificModPanel_;
  std::vector<Ref<UpgradeEquipmentButton>> specificModUpgradeButtons_;
  Ref<ItemDisplay> choiceItemDisplay_;
  Ref<Label> currentModOnSlotText_;
  Ref<CostRow> specificModCost_;
  Ref<Pager> specificModPager_;

  Ref<Object> inventoryPanel_;
  Ref<InventoryMenu> inventoryMenu_;
  Ref<Image> filterInventoryButtonImage_;
  Ref<ChangeLootFilterMenu> changeLootFilterMenu_;

  EquipPtr currentEquipObject_;
  int specificModSlotChosen_ = 0;
  int specificModListPage_ = 0;
  float rollPerfectChance_ = 0;
};

}  // namespace qm
