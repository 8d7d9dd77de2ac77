/*
 * Runs the guild's upgrade board: choosing a cell, spending a point on it and paying to take all
 * points back. Each action ends in UpdateMenu, which redraws every cell as well as the panel for
 * currentUpgradeButton_, since one new point can open neighbours. Points live in GuildManager and
 * cells read them from there, so the menu itself tracks only the selection. TurnOnMenu must give
 * the cells their upgrades and pick a selection before UpdateMenu can run.
 */
#include "guild/ui/board/guild_chessboard_menu.h"

#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/text_color.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/town/town_manager.h"
#include "guild/ui/board/guild_chessboard_upgrade_button.h"
#include "guild/ui/identity/guild_card.h"
#include "save/save_file.h"

namespace qm {

void GuildChessboardMenu::Bind(Binder& bind) {
  bind.Field("upgradeButtons", upgradeButtons_);
  bind.Field("firstUpgradeButton", firstUpgradeButton_);
  bind.Field("guildCard", guildCard_);
  bind.Field("pointsLeftText", pointsLeftText_);
  bind.Field("resetPointsCostText", resetPointsCostText_);
  bind.Field("selectedUpgradeText", selectedUpgradeText_);
  bind.Field("selectedUpgradeIcon", selectedUpgradeIcon_);
  bind.Field("upgradeButton", upgradeButton_);
  bind.Field("resetButtonImage", resetButtonImage_);
  bind.Handler("ButtonUpgrade", &GuildChessboardMenu::ButtonUpgrade);
  bind.Handler("ButtonReset", &GuildChessboardMenu::ButtonReset);
}

void GuildChessboardMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  for (int cell = 0; cell < Count(upgradeButtons_); ++cell) {
    // Cell and upgrade are paired by index, so the database order fixes the board's layout; at()
    // throws if there are more cells than upgrades.
    upgradeButtons_[cell]->SetUpgrade(*GuildManager::Instance->guildUpgradeDatabaseList.at(cell));
  }
  guildCard_->UpdateGuildCard();
  // Comes after the loop because it runs UpdateMenu, which reads the upgrade of every cell.
  SelectUpgrade(*upgradeButtons_.at(firstUpgradeButton_));
}

void GuildChessboardMenu::UpdateMenu() {
  for (const auto& cell : upgradeButtons_) cell->UpdateButton(CanUpgradeButton(*cell));
  // All highlights are cleared first, so no record of the previously selected cell is needed.
  DeselectAllUpgradeButtons();
  currentUpgradeButton_->SetAsSelected();

  const int unspent = GuildManager::Instance->GetUnspentGuildUpgradePoints();
  pointsLeftText_->SetText(Labelled(Localize("GuildBoardMenuPointsLeft"), std::to_string(unspent)));
  pointsLeftText_->SetColor(HasPointsToSpend() ? TextColor::Green() : TextColor::Red());

  selectedUpgradeIcon_->SetSprite(currentUpgradeButton_->GetGuildUpgrade().upgradeIcon);
  selectedUpgradeText_->SetText(DescribeSelection());
  upgradeButton_->SetActive(!currentUpgradeButton_->IsFull());
  upgradeButton_->SetColor(ButtonColor::Allowed(CanUpgradeButton(*currentUpgradeButton_) && HasPointsToSpend()));

  resetButtonImage_->SetColor(ButtonColor::Allowed(HasEnoughToReset()));
  resetPointsCostText_->SetText(std::to_string(ResetPointsCost()));
  resetPointsCostText_->SetColor(TextColor::Price(HasEnoughToReset()));
}

std::string GuildChessboardMenu::DescribeSelection() const {
  const GuildChessboardUpgradeButton& cell = *currentUpgradeButton_;
  const GuildUpgradeInfo& upgrade = cell.GetGuildUpgrade();
  const bool isOpen = CanUpgradeButton(cell);
  std::string text = fmt::format("{}\n\n{}\n\n{}\n{}", Tinted(RequirementTint(isOpen), upgrade.GetName()),
                                 upgrade.GetDescription(), Localize("GuildBoardMenuPointsAllocated"),
                                 Tinted(cell.IsFull() ? TextColorId::kMet : TextColorId::kPlain,
                                        fmt::format("{} / {}", cell.Points(), upgrade.totalPoints)));
  if (!isOpen) text += "\n\n" + Tinted(TextColorId::kWarning, Localize("GuildBoardMenuUnlockAdjacentFirst"));
  // A full cell gets no warning about missing points, as it could not take another.
  if (!HasPointsToSpend() && !cell.IsFull()) {
    text += "\n\n" + Tinted(TextColorId::kWarning, Localize("GuildBoardMenuNoPointsLeft"));
  }
  return text;
}

void GuildChessboardMenu::SelectUpgrade(GuildChessboardUpgradeButton& cell) {
  currentUpgradeButton_ = &cell;
  UpdateMenu();
}

void GuildChessboardMenu::DeselectAllUpgradeButtons() {
  for (const auto& cell : upgradeButtons_) cell->SetAsDeselected();
}

bool GuildChessboardMenu::CanUpgradeButton(const GuildChessboardUpgradeButton& cell) const {
  const auto holdsAPoint = [&, x = cell.GetXCoord(), y = cell.GetYCoord()](int right, int down) {
    const GuildChessboardUpgradeButton* neighbour = GetButtonWithCoordinates(x + right, y + down);
    return neighbour && neighbour->Points() > 0;
  };
  // Only the four side neighbours count, not diagonals: cell (3, 2) opens through (3, 3), (3, 1),
  // (2, 2) or (4, 2). The cell's own points do not open it.
  return cell.noRequirements || holdsAPoint(0, 1) || holdsAPoint(0, -1) || holdsAPoint(-1, 0) || holdsAPoint(1, 0);
}

GuildChessboardUpgradeButton* GuildChessboardMenu::GetButtonWithCoordinates(int xCoord, int yCoord) const {
  constexpr int kColumns = GuildChessboardUpgradeButton::kColumns;
  // Coordinates start at 1 and the list runs row by row: (3, 2) gives (2 - 1) * 7 + 3 - 1 = 9.
  const int place = (yCoord - 1) * kColumns + xCoord - 1;
  // The column needs its own check, since (8, 1) would give place 7, which is cell (1, 2) in the
  // next row.
  return xCoord >= 1 && xCoord <= kColumns && HasIndex(upgradeButtons_, place) ? upgradeButtons_[place].Get() : nullptr;
}

bool GuildChessboardMenu::HasPointsToSpend() { return GuildManager::Instance->GetUnspentGuildUpgradePoints() > 0; }

int64_t GuildChessboardMenu::ResetPointsCost() {
  constexpr int64_t kPricePerPoint = 250;
  // The price grows with the points spent: 12 points cost 250 * 12 = 3000 to reset.
  return kPricePerPoint * GuildManager::Instance->GetSpentGuildUpgradePoints();
}

bool GuildChessboardMenu::HasEnoughToReset() {
  return SaveFile::Instance->inventory.HasEnoughCurrency(ResetPointsCost());
}

void GuildChessboardMenu::ButtonUpgrade() {
  GuildChessboardUpgradeButton& cell = *currentUpgradeButton_;
  // The button's colour is only a hint, so the conditions are checked again here.
  if (!CanUpgradeButton(cell) || !HasPointsToSpend() || cell.IsFull()) return;
  GuildManager::Instance->AllocateBuildUpgrade(cell.GetGuildUpgrade());
  AudioManager::Instance->PlaySound(SoundId::kEquipUpgrade1);
  cell.ActivateUpgradeEffect();
  // The restock runs after the point is allocated, so that it can count it.
  if (cell.GetGuildUpgrade().upgradeID == GuildUpgradeId::kShopStock) TownManager::Instance->RestockTown();
  UpdateMenu();
}

void GuildChessboardMenu::ButtonReset() {
  if (!HasEnoughToReset()) return;
  // The price has to be taken before the reset, because ResetPointsCost works from the spent
  // points that the reset clears.
  SaveFile::Instance->inventory.ChangeCurrencyAmount(-ResetPointsCost());
  MenuManager::Instance->currencyPanel->UpdatePanel();
  GuildManager::Instance->ResetAllGuildUpgradePoints();
  AudioManager::Instance->PlaySound(SoundId::kBuy);
  // Runs after the reset, so that members' stats are worked out without the old points.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  UpdateMenu();
}

}  // namespace qm
