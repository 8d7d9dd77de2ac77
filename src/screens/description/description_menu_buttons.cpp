/// The description panel's bottom row: which actions it offers, and what pressing them does.

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/ids/skill_ids.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/currency_panel.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/description/description_page.h"
#include "screens/description/description_widgets.h"

namespace qm {
namespace {

// The price goes on a second line below the label, so a price of 120 gives the label and then 120
// Vt.
std::string WithPrice(std::string_view key, int64_t price) { return fmt::format("{}\n{} Vt", Localize(key), price); }

bool CanPay(int64_t price) { return SaveFile::Instance->inventory.HasEnoughCurrency(price); }

// Having no current character counts as away. After a false result the caller may therefore
// dereference currentCharacter, as SetupBuyButtons does.
bool IsCurrentCharacterAway() {
  const CharacterPtr& character = MenuManager::Instance->currentCharacter;
  return !character || ExpeditionManager::Instance->IsCharacterOnAnExpedition(*character);
}

// The test is >= and not ==, so a roster above the limit also counts as full.
bool IsRosterFull() { return Count(SaveFile::Instance->characterRoster) >= TownManager::Instance->GetMaxRosterSize(); }

}  // namespace

// Chooses the buttons from the mode and the state of the current item, which must be set. It only
// offers buttons and does not hide old ones; ResetDescriptions has to do that before another item
// is drawn.
void DescriptionMenu::SetupBottomButtons() {
  const ItemObject& item = *currentItemObject_;
  // Equipment has no quantity row, so its price is reckoned for one piece.
  const int quantity = quantityMenuPanel_->IsActive() ? quantityMenuPanel_->Quantity() : 1;
  switch (currentInventoryMode_) {
    case InventoryMode::Default:
    case InventoryMode::UpgradeEquip:
      // These modes return instead of breaking, so the lock button below is skipped as well. The
      // buying modes do the same.
      return;
    case InventoryMode::Buy:
    case InventoryMode::Gamble:
      return SetupBuyButtons(GetBuyingCost(item, currentInventoryMode_, quantity));
    case InventoryMode::Sell:
      // A locked item still shows its price, but the button is refused until the item is unlocked.
      bottomButton_->Offer(purchaseSpriteIcon_,
                           WithPrice("DescriptionMenuBottomButtonsSell", GetSellingProceeds(item, quantity)),
                           !item.isLocked);
      break;
    case InventoryMode::Equipment:
      // A member who is away cannot change equipment, so no button is offered. The utility menu is
      // exempt, since it fills packs and not the member's own slots. The break still lets the lock
      // button appear.
      if (IsCurrentCharacterAway() && MenuManager::Instance->currentMenuID != MenuId::kItemUtilityEquipMenu) break;
      bottomButton_->Offer(
          itemIsWorn_ ? unequipSpriteIcon_ : equipSpriteIcon_,
          Localize(itemIsWorn_ ? "DescriptionMenuBottomButtonsUnequip" : "DescriptionMenuBottomButtonsEquip"),
          CanEquip());
      break;
    case InventoryMode::Dismantle:
      // Dismantling costs money, so the purse is checked here, unlike for a sale.
      bottomButton_->Offer(dismantleSpriteIcon_,
                           WithPrice("DescriptionMenuBottomButtonsDismantle", offer_.dismantling.cost),
                           CanPay(offer_.dismantling.cost) && !item.isLocked);
      break;
  }
  // The lock button appears only when whoever opened the panel supplied a way to toggle the lock.
  if (offer_.toggleLock) SetLockButtonState(item.isLocked);
}

void DescriptionMenu::SetupBuyButtons(int64_t price) {
  // A full inventory blocks buying only while the item shop is not open.
  const bool noRoom =
      !SaveFile::Instance->inventory.CheckIfCanAddToInventory() && !TownManager::Instance->IsItemShopOpen();
  const bool canBuy = !noRoom && CanPay(price) && currentItemObject_->MeetsGuildRankRequirements();
  // Without room, both buttons show the notice in place of their price, so the player sees why
  // they are refused.
  const auto label = [&](std::string_view key) {
    return noRoom ? Localize("DescriptionMenuInventoryFull") : WithPrice(key, price);
  };
  bottomButton_->Offer(purchaseSpriteIcon_, label("DescriptionMenuBottomButtonsBuy"), canBuy);

  const EquipItemObject* equip = currentItemObject_->AsEquip();
  // Utility pieces go into a pack, so they cannot be bought straight onto a member. The last test
  // also rules out a missing character, which the next statement relies on.
  if (!equip || equip->GetEquipSlot() == EquipSlot::Utility || IsCurrentCharacterAway()) return;
  bottomBuyAndEquipButton_->Offer(equipSpriteIcon_, label("DescriptionMenuBottomButtonsBuyAndEquip"),
                                  canBuy && equip->MeetsRequirementsToEquip(*MenuManager::Instance->currentCharacter));
}

void DescriptionMenu::SetupBottomButtonsForSkill(std::string_view skillID) {
  const CharacterPtr& character = MenuManager::Instance->currentCharacter;
  if (skillID == SkillId::kLevel || !character) return;
  // On the creation screen a skill is only read about.
  if (MenuManager::Instance->currentMenuID != MenuId::kCharacterMenu) return;
  // Holding the skill here is what makes ButtonLock act on it, so it is stored even when the skill
  // cannot ascend yet.
  skillToAscend_ = skillID;
  const bool locked = character->IsSkillLocked(skillID);
  descriptionPanel_->SetLocked(locked);
  SetLockButtonState(locked);
  // Both conditions are needed: the skill has reached its top level, and the character still has
  // an ascendancy to gain. With a maximum of 3, a character at 3 no longer sees the button.
  const bool atTop = character->GetAscendancyLevel() < CharacterMaker::Instance->MaxAscendency &&
                     character->GetSkillLevel(skillID) >= Character::kTopSkillLevel;
  bottomAscendSkillButton_->SetActive(atTop);
  // A locked skill refuses to ascend, and its button says so before it is pressed.
  if (atTop) bottomAscendSkillButton_->SetAllowed(character->CouldAscendSkill(skillID));
}

// The button shows what a press will do and not the present state, so a locked thing gets the
// unlock picture and text.
void DescriptionMenu::SetLockButtonState(bool locked) {
  lockButton_->Offer(locked ? unlockSprite_ : lockSprite_,
                     Localize(locked ? "DescriptionMenuBottomButtonsUnlock" : "DescriptionMenuBottomButtonsLock"));
}

void DescriptionMenu::SetupHireButton() {
  bottomButton_->Offer(purchaseSpriteIcon_,
                       IsRosterFull()
                           ? Localize("DescriptionMenuCharacterInfoGuildFull")
                           : fmt::format("{} ({} Vt)", Localize("DescriptionMenuCharacterInfoHire"), hireCost_),
                       CanHire());
}

// Taking a piece off needs no requirements, and a plain item or a utility piece is not worn by the
// member, so these pass first. Only other equipment is tested against the member, and without a
// member the answer is no.
bool DescriptionMenu::CanEquip() const {
  const EquipItemObject* equip = currentItemObject_->AsEquip();
  if (itemIsWorn_ || !equip || equip->GetEquipSlot() == EquipSlot::Utility) return true;
  const CharacterPtr& member = MenuManager::Instance->currentCharacter;
  return member && equip->MeetsRequirementsToEquip(*member);
}

bool DescriptionMenu::CanHire() const { return CanPay(hireCost_) && !IsRosterFull(); }

void DescriptionMenu::ButtonBottom() {
  // Hiring comes first because a recruit's page holds no item or offer. The purse and roster are
  // checked again at the press, as they may have changed since the button was drawn.
  if (hire_) {
    if (!CanHire()) return;
    SaveFile::Instance->inventory.ChangeCurrencyAmount(-hireCost_);
    // CloseAnd takes its action by value, so the copy of hire_ survives when closing clears the
    // member.
    return CloseAnd(hire_);
  }
  if (!offer_.act || !IsItemStillThere()) return;
  if (currentInventoryMode_ == InventoryMode::Sell && currentItemObject_->isLocked) return;
  if (currentInventoryMode_ == InventoryMode::Equipment && !CanEquip()) return;
  // bind_front copies the action together with the quantity before the panel forgets the offer. A
  // chosen quantity of 3 calls act(3), and 0 tells the action that no quantity row was open.
  CloseAnd(std::bind_front(offer_.act, quantityMenuPanel_->IsActive() ? quantityMenuPanel_->Quantity() : 0));
}

void DescriptionMenu::ButtonBuyAndEquip() {
  if (!offer_.buyAndEquip || !IsItemStillThere()) return;
  if (!currentItemObject_->AsEquip()->MeetsRequirementsToEquip(*MenuManager::Instance->currentCharacter)) return;
  CloseAnd(offer_.buyAndEquip);
}

void DescriptionMenu::ButtonLock() {
  if (!skillToAscend_.empty()) {
    MenuManager::Instance->currentCharacter->ToggleSkillLock(skillToAscend_);
    // The copy keeps the string_view argument from pointing into skillToAscend_, which the call
    // assigns to.
    SetupBottomButtonsForSkill(std::string(skillToAscend_));
    skillChanged.Raise();
  } else if (const auto toggleLock = offer_.toggleLock; toggleLock && IsItemStillThere()) {
    // This runs a local copy, so the function stays alive even if the call itself replaces or
    // clears the offer. The redraw that follows brings the new lock state onto the page.
    toggleLock();
    GetDescriptionOfLastItem();
  }
}

void DescriptionMenu::ButtonAscendSkill() {
  // AscendSkill both makes the attempt and reports the result. On a refusal the page stays open,
  // with no sound and no signal.
  if (skillToAscend_.empty() || !MenuManager::Instance->currentCharacter->AscendSkill(skillToAscend_)) return;
  AudioManager::Instance->PlaySound(SoundId::kAscend);
  CloseAnd([this] { skillChanged.Raise(); });
}

/// Closes first, because the action may open the panel again on what it has brought.
void DescriptionMenu::CloseAnd(std::function<void()> action) {
  ButtonCloseMenu();
  action();
  // Comes last so that the purse on screen includes whatever the action spent or earned.
  MenuManager::Instance->currencyPanel->UpdatePanel();
}

}  // namespace qm
