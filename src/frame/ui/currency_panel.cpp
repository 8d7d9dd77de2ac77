/*
 * Shows the guild's or the dungeon's amount from the save and hides the panel of the other.
 * Nothing here watches the save, so the text stays as it was until `UpdatePanel` is called.
 */
#include "frame/ui/currency_panel.h"

#include "engine/scene/binder.h"
#include "engine/ui/label.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "save/save_file.h"

namespace qm {

void CurrencyPanel::Bind(Binder& bind) {
  bind.Field("playerPanel", playerPanel_);
  bind.Field("dungeonPanel", dungeonPanel_);
  bind.Field("playerCurrencyAmountText", playerCurrencyAmountText_);
  bind.Field("dungeonCurrencyAmountText", dungeonCurrencyAmountText_);
}

void CurrencyPanel::TurnOnMenu(bool activate, bool showDungeonCurrency) {
  SetActive(activate);
  // Runs even when the panel is being turned off, so the achievement is checked then too.
  UpdatePanel(showDungeonCurrency);
}

void CurrencyPanel::UpdatePanel(bool showDungeonCurrency) {
  constexpr int64_t kRich = 1'000'000;
  const SaveFile& game = *SaveFile::Instance;
  playerPanel_->SetActive(!showDungeonCurrency);
  dungeonPanel_->SetActive(showDungeonCurrency);
  if (showDungeonCurrency) {
    // Leaves before the achievement below: money in the dungeon's inventory does not count towards
    // it until it is in the guild's.
    return dungeonCurrencyAmountText_->SetText(std::to_string(game.dungeonInventory.currencyAmount));
  }
  playerCurrencyAmountText_->SetText(std::to_string(game.inventory.currencyAmount));
  if (game.inventory.currencyAmount >= kRich) AchievementManager::Instance->CompleteAchievement(AchievementId::kRich);
}

}  // namespace qm
