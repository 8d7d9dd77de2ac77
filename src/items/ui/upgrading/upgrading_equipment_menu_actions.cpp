/*
 * Carries out the forge's improvements on the piece on the anvil. Each paid action takes the same
 * path: quote, pay, change the piece, play its effects, then FinishUpgrade to count it and redraw.
 * Choosing a specific stat takes two steps, a panel that only checks the price and a button in it
 * that pays. The handlers dereference currentEquipObject_ without a check, so they need a piece on
 * the anvil.
 */
#include <algorithm>

#include "characters/definitions/stat_database.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/render/text/rich_text.h"
#include "engine/scene/animator.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/pager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "items/ui/grid/item_display.h"
#include "items/ui/upgrading/upgrade_buttons.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_texts.h"

namespace qm {
namespace {

constexpr int kMasterworkPlusLevel = 5;

/// False, and nothing is taken, when the upgrade is impossible or too dear.
bool PayForUpgrade(const UpgradeQuote& quote) {
  Inventory& store = SaveFile::Instance->inventory;
  // This one test covers both the purse and whether the upgrade is possible, so callers need no
  // check of their own.
  if (!quote.CanPurchaseUpgrade(store)) return false;
  quote.Pay(store);
  MenuManager::Instance->currencyPanel->UpdatePanel();
  return true;
}

}  // namespace

void UpgradingEquipmentMenu::ButtonUpgrade(MainUpgrade upgrade) {
  EquipItemObject& piece = *currentEquipObject_;
  // The quote is made and paid before the piece changes, since it is worked out from the piece as
  // it stands.
  if (!PayForUpgrade(EquipUpgrades::Quote(piece, upgrade))) return;
  switch (upgrade) {
    case MainUpgrade::NextTier:
      EquipUpgrades::RaiseTier(piece);
      break;
    case MainUpgrade::NextRarity:
      EquipUpgrades::RaiseRarity(piece);
      break;
    case MainUpgrade::PlusLevel:
      // The level is raised before the comparison, so going from 4 to 5 completes the achievement.
      if (++piece.plusModifier >= kMasterworkPlusLevel) {
        AchievementManager::Instance->CompleteAchievement(AchievementId::kMasterworksAll);
      }
      break;
    case MainUpgrade::RerollAll:
      // Returns instead of breaking, because RerollAllRolls plays its own effects and calls
      // FinishUpgrade. Falling through would count the upgrade twice.
      return RerollAllRolls();
  }
  itemDisplayAnimator_->Play("activate");
  AudioManager::Instance->PlaySound(SoundId::kEquipUpgrade2);
  FinishUpgrade();
}

void UpgradingEquipmentMenu::RerollAllRolls() {
  // With a chance of 0.10, a draw of 0.07 is perfect and one of 0.12 is not.
  const bool isPerfect = Random::Value() <= rollPerfectChance_;
  if (isPerfect) {
    perfectRollPopup_->Play("start");
    AudioManager::Instance->PlaySound(SoundId::kAbilityActivatedWhack);
  }
  currentEquipObject_->RerollAllBonusStatNumbers(isPerfect);
  // Follows the reroll, because the flashed text is built from the piece's new numbers.
  FlashBonus(std::nullopt);
  FinishUpgrade();
}

void UpgradingEquipmentMenu::ButtonRerollStatUpgrade(int bonusSlot) {
  if (!PayForUpgrade(EquipUpgrades::QuoteStatReroll(*currentEquipObject_, bonusSlot))) return;
  StatDatabase::Instance->RerollBonusStatOnEquip(*currentEquipObject_, bonusSlot);
  FlashBonus(bonusSlot);
  FinishUpgrade();
}

void UpgradingEquipmentMenu::ButtonOpenChooseSpecificModPanel(int bonusSlot) {
  const UpgradeQuote quote = EquipUpgrades::QuoteStatChoice(*currentEquipObject_, bonusSlot);
  // Nothing is paid yet. The panel just stays closed when the choice could not be bought, and
  // ButtonSpecificModUpgrade quotes and pays later.
  if (!quote.CanPurchaseUpgrade(SaveFile::Instance->inventory)) return;
  // The slot and the page are set before UpdateSpecificModsPanel, which reads both for its quotes,
  // entries and title.
  specificModSlotChosen_ = bonusSlot;
  specificModListPage_ = 0;
  ShowUpgradeCost(*specificModCost_, quote);
  choiceItemDisplay_->DisplayItem(currentEquipObject_, 0, false);
  UpdateSpecificModsPanel();
  chooseSpecificModPanel_->Show();
}

UpgradeQuote UpgradingEquipmentMenu::QuoteChoiceOf(const StatInfo& stat) const {
  UpgradeQuote quote = EquipUpgrades::QuoteStatChoice(*currentEquipObject_, specificModSlotChosen_);
  // A stat that the piece already has, in the chosen slot or another, cannot be picked. The quote
  // then greys its button and makes PayForUpgrade refuse it.
  if (currentEquipObject_->HasBonusStat(stat.statID)) quote.isPossible = false;
  return quote;
}

void UpgradingEquipmentMenu::UpdateSpecificModsPanel() {
  const std::vector<const StatInfo*> stats = EquipUpgrades::GetPossibleSpecificModBonuses(*currentEquipObject_);
  const int perPage = Count(specificModUpgradeButtons_);
  for (int place = 0; place < perPage; ++place) {
    UpgradeEquipmentButton& button = *specificModUpgradeButtons_[place];
    // With 6 buttons, place 2 on page 1 is entry 8. In a list of 8 stats that is one past the end,
    // so the button is hidden and skipped before the list is indexed.
    const int entry = specificModListPage_ * perPage + place;
    button.SetActive(entry < Count(stats));
    if (entry >= Count(stats)) continue;
    button.SetName(stats[entry]->GetName());
    button.UpdateButton(QuoteChoiceOf(*stats[entry]));
  }
  specificModPager_->ShowPage(specificModListPage_, Pager::PageCount(Count(stats), perPage));
  // Slots count from 0 in the code and from 1 on screen.
  currentModOnSlotText_->SetText(Concat(
      Localize("EquipUpgradeMenuChooseModToReplaceTitle", {{"number", std::to_string(specificModSlotChosen_ + 1)}}),
      "\n", currentEquipObject_->bonusStatsOnEquip.at(specificModSlotChosen_).GetStatInfo().GetName()));
}

void UpgradingEquipmentMenu::TurnSpecificModPage(int step) {
  const int stats = Count(EquipUpgrades::GetPossibleSpecificModBonuses(*currentEquipObject_));
  specificModListPage_ =
      Pager::Wrap(specificModListPage_, step, Pager::PageCount(stats, Count(specificModUpgradeButtons_)));
  UpdateSpecificModsPanel();
}

void UpgradingEquipmentMenu::ButtonSpecificModUpgrade(int button) {
  // Must match the sum in UpdateSpecificModsPanel, or a press would buy another stat than the one
  // shown. The list is built again from the same piece, and at() throws for an entry past its end.
  const int entry = specificModListPage_ * Count(specificModUpgradeButtons_) + button;
  const StatInfo& stat = *EquipUpgrades::GetPossibleSpecificModBonuses(*currentEquipObject_).at(entry);
  if (!PayForUpgrade(QuoteChoiceOf(stat))) return;
  // Only the id is replaced; the other fields of the bonus are left as they were.
  currentEquipObject_->bonusStatsOnEquip[specificModSlotChosen_].statID = stat.statID;
  ButtonMappingManager::ClosePanel(*chooseSpecificModPanel_);
  FlashBonus(specificModSlotChosen_);
  FinishUpgrade();
}

void UpgradingEquipmentMenu::FlashBonus(std::optional<int> onlyBonus) {
  equipmentInfoUpgradeText_->SetText(
      DescriptionTexts::GetEquipDescriptionBonus(*currentEquipObject_, onlyBonus.value_or(0), !onlyBonus));
  equipmentInfoUpgradeAnimator_->Play("upgrade");
  AudioManager::Instance->PlaySound(SoundId::kEquipUpgrade1);
}

void UpgradingEquipmentMenu::FinishUpgrade() {
  GuildManager::Instance->DataAddEquipmentUpgrades(1);
  // The piece may be worn by a member, so the stats are brought up to date before the menu is
  // redrawn.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  UpdateMenu();
}

}  // namespace qm
