#pragma once

#include <string_view>

#include "items/equip_upgrades.h"
#include "items/ui/equipment/worn_item_button.h"

namespace qm {

class CostRow;

/// Shows a quote's material and currency in a cost row.
void ShowUpgradeCost(CostRow& row, const UpgradeQuote& quote);

/// One of the forge's actions: blue when the guild can pay for it, red when it cannot, grey when the piece cannot
/// take it.
class UpgradeEquipmentButton : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdateButton(const UpgradeQuote& quote);
  void SetName(std::string_view upgradeName);

 private:
  Ref<Image> buttonImage_;
  Ref<Label> upgradeText_;
  /// The buttons of a row that shares one price have none of their own.
  Ref<CostRow> cost_;
};

/// A slot of the member or of the utility pack, whose item a press puts on the anvil.
class UpgradingEquipmentMenuEquipButton : public WornItemButton {
 private:
  void ButtonPress() override;
};

}  // namespace qm
