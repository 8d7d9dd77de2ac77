/*
 * Shows a dungeon's upgrades, spends its upgrade points on them and sells those points back for
 * currency. Everything works on the dungeon manager's current dungeon, which the dungeon view menu
 * sets when it is turned on. Each change goes to the manager or the save first and then through
 * the view menu's UpdateMenu, which calls Refresh here, so all the buttons are redrawn together.
 */
#include "dungeons/ui/preparation/dungeon_upgrades_panel.h"

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/mastery/dungeon_save_data.h"
#include "dungeons/run/base_chances.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "save/save_file.h"

namespace qm {
namespace {

// Twelve points spent cost 1200 to take back.
constexpr int64_t kResetCostPerPoint = 100;

// Needs a current dungeon to be set, since the pointer is followed unchecked.
const std::string& UpgradedDungeonID() { return DungeonManager::Instance->currentDungeon->dungeonID; }

int64_t ResetDungeonPointsCost() {
  return kResetCostPerPoint *
         DungeonManager::Instance->GetDungeonSaveData(UpgradedDungeonID()).GetTotalPointsSpentOnUpgrades();
}

// A cost of zero means that no points are spent, so there is nothing to reset.
bool CanResetDungeonPoints() {
  return ResetDungeonPointsCost() > 0 && SaveFile::Instance->inventory.HasEnoughCurrency(ResetDungeonPointsCost());
}

}  // namespace

void DungeonLevelUpgradeButton::Bind(Binder& bind) {
  bind.Field("upgradeID", upgradeID);
  bind.Field("upgradeAmountText", upgradeAmountText_);
  bind.Field("upgradePointsSpentText", upgradePointsSpentText_);
  bind.Field("plusOneButton", plusOneButton_);
  bind.Field("plusFiveButton", plusFiveButton_);
  bind.Field("pointsBar", pointsBar_);
  bind.Handler("ButtonPress", &DungeonLevelUpgradeButton::ButtonPress);
}

// The chance or bonus that the dungeon has before any upgrade, as a fraction. Upgrades not named
// here start from 0, so their text shows the upgrade's effect alone.
float DungeonLevelUpgradeButton::BaseAmount() const {
  if (upgradeID == DungeonUpgradeId::kEncounterRate) return kEncounterChance;
  if (upgradeID == DungeonUpgradeId::kExpRate) return DungeonManager::Instance->currentDungeon->expBonus;
  if (upgradeID == DungeonUpgradeId::kTreasureFloorChance) return kTreasureFloorChance;
  return upgradeID == DungeonUpgradeId::kMimicSpawnChance ? kMimicChance : 0;
}

void DungeonLevelUpgradeButton::InitializeButton() {
  DungeonManager& dungeons = *DungeonManager::Instance;
  // Ordinary dungeons show every upgrade, boss dungeons just those that the manager lets appear
  // there.
  SetActive(!dungeons.currentDungeon->bossDungeon || dungeons.CanDungeonUpgradeAppearInBossDungeon(upgradeID));
  const int spent = dungeons.GetDungeonPointsSpentOnUpgrade(upgradeID);
  const int most = dungeons.GetMaxDungeonPointsForUpgrade(upgradeID);
  upgradePointsSpentText_->SetText(fmt::format("{}/{}", spent, most));
  // Cast before dividing, because 3 / 10 in integers would leave the bar empty instead of at 0.3.
  pointsBar_->SetFill(static_cast<float>(spent) / static_cast<float>(most));
  // Both parts are fractions: a base of 0.05 with an effect of 0.02 reads "7.0%".
  upgradeAmountText_->SetText(
      FormatNumber((BaseAmount() + dungeons.GetDungeonUpgradeEffectStat(upgradeID)) * 100, "0.0") + "%");
  plusOneButton_->SetColor(ButtonColor::Allowed(CanUpgrade(1)));
  plusFiveButton_->SetColor(ButtonColor::Allowed(CanUpgrade(5)));
}

// All or nothing: with three points free, five are refused and not cut down to three. The
// upgrade's maximum counts too, so at 8 of 10 one more point fits, but five would make 13 and do
// not.
bool DungeonLevelUpgradeButton::CanUpgrade(int points) const {
  DungeonManager& dungeons = *DungeonManager::Instance;
  return dungeons.GetUpgradePointsOfDungeon(UpgradedDungeonID()) >= points &&
         dungeons.GetDungeonPointsSpentOnUpgrade(upgradeID) + points <=
             dungeons.GetMaxDungeonPointsForUpgrade(upgradeID);
}

void DungeonLevelUpgradeButton::ButtonPress(int points) {
  // The button's colour does not stop a press, so the rule is tested again before points are
  // spent.
  if (!CanUpgrade(points)) return;
  DungeonManager::Instance->UpgradeDungeonEffect(upgradeID, points);
  // One purchase lowers the points that every other upgrade can draw on, so the whole menu is
  // updated and not just this button.
  MenuManager::Instance->dungeonViewMenu->UpdateMenu();
}

void DungeonUpgradesPanel::Bind(Binder& bind) {
  bind.Field("dungeonUpgradeButtons", dungeonUpgradeButtons_);
  bind.Field("pointsLeftText", pointsLeftText_);
  bind.Field("resetCostText", resetCostText_);
  bind.Field("resetButton", resetButton_);
  bind.Handler("ButtonResetDungeonPoints", &DungeonUpgradesPanel::ButtonResetDungeonPoints);
}

void DungeonUpgradesPanel::Refresh() {
  for (const Ref<DungeonLevelUpgradeButton>& button : dungeonUpgradeButtons_) button->InitializeButton();
  pointsLeftText_->SetText(
      Labelled(Localize("DungeonViewMenuUpgradePoints"),
               std::to_string(DungeonManager::Instance->GetUpgradePointsOfDungeon(UpgradedDungeonID()))));
  resetCostText_->SetText(fmt::format("{} {}", ResetDungeonPointsCost(), Localize("CurrencyUnit")));
  resetButton_->SetColor(ButtonColor::Allowed(CanResetDungeonPoints()));
}

void DungeonUpgradesPanel::ButtonResetDungeonPoints() {
  if (!CanResetDungeonPoints()) return;
  // Must come before the points are cleared: the cost is worked out from the points spent, and
  // would be zero afterwards.
  SaveFile::Instance->inventory.ChangeCurrencyAmount(-ResetDungeonPointsCost());
  DungeonManager::Instance->GetDungeonSaveData(UpgradedDungeonID()).ClearUpgradePoints();
  // The currency panel is not part of the dungeon view menu's update, so it is refreshed on its
  // own.
  MenuManager::Instance->currencyPanel->UpdatePanel();
  MenuManager::Instance->dungeonViewMenu->UpdateMenu();
}

}  // namespace qm
