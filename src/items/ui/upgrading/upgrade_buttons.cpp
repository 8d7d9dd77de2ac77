/*
 * Draws the price and the state of the forge's buttons from an UpgradeQuote, and passes the item
 * of a pressed slot to the forge menu. Nothing is paid here.
 */
#include "items/ui/upgrading/upgrade_buttons.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "items/ui/materials/cost_row.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "save/save_file.h"

namespace qm {

void ShowUpgradeCost(CostRow& row, const UpgradeQuote& quote) {
  // Only slot 0 is written, so the row's second slot keeps what it showed before.
  row.ShowMaterial(0, quote.material, quote.materialCost);
  row.ShowCurrency(quote.currencyCost);
}

void UpgradeEquipmentButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("label", upgradeText_);
  bind.Optional("cost", cost_);
}

void UpgradeEquipmentButton::UpdateButton(const UpgradeQuote& quote) {
  const bool isAffordable = quote.CanPurchaseUpgrade(SaveFile::Instance->inventory);
  // An impossible upgrade is grey whatever the purse holds; affordability matters only for a
  // possible one.
  buttonImage_->SetColor(quote.isPossible ? ButtonColor::Allowed(isAffordable) : ButtonColor::Grey());
  // The row is bound as optional, so it may be null.
  if (!cost_) return;
  cost_->SetActive(quote.isPossible);
  ShowUpgradeCost(*cost_, quote);
}

void UpgradeEquipmentButton::SetName(std::string_view upgradeName) { upgradeText_->SetText(upgradeName); }

void UpgradingEquipmentMenuEquipButton::ButtonPress() {
  MenuManager::Instance->upgradingEquipmentMenu->SetNewEquip(GetItemOnButton());
}

}  // namespace qm
