/*
 * Lists the abilities of a chosen category and puts them into a member's slots.
 * ButtonChangeCategory refills abilitiesList_ from the database, SortAbilities orders it, and
 * UpdateList draws one page of it on a fixed set of buttons. Filling a slot takes two presses that
 * share assigningToAbilitySlot_: PressSlot sets it, and PressAbility then fills that slot, or
 * opens the description when no slot is waiting. The slots themselves live in the member's
 * equippedAbilityIDs, so a change there is followed by UpdateStats and a redraw.
 */
#include "screens/abilities/ability_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/guild_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "items/ui/equipment/view_item_button.h"
#include "screens/description/description_menu.h"

namespace qm {

void AbilityMenu::Bind(Binder& bind) {
  MemberMenu::Bind(bind);
  bind.Field("slot", abilityEquipButtons_);
  bind.Field("ability", abilityButtons_);
  bind.Field("categorySkills", categorySkills_);
  bind.Field("categories", categories_);
  bind.Field("categoryName", categoryName_);
  bind.Field("hint", hint_);
  stats_.Bind(bind, "stats");
  bind.Field("pager", pager_);
  bind.Field("seeUsableButtonImage", seeUsableButtonImage_);
  bind.Field("seeUsableText", seeUsableText_);
  bind.Field("seeAllAbilitiesIcon", seeAllAbilitiesIcon_);
  bind.Field("seeUsableAbilitiesIcon", seeUsableAbilitiesIcon_);
  bind.Field("weaponButton", weaponButton_);
  bind.Field("offhandButton", offhandButton_);
  bind.Field("sort", sortButton_);
  bind.Field("sortAbilitiesPanel", sortAbilitiesPanel_);
  bind.Field("sortButtons", sortButtons_);

  bind.Handler("PressSlot", &AbilityMenu::PressSlot);
  bind.Handler("PressAbility", &AbilityMenu::PressAbility);
  bind.Handler("ButtonChangeCategory", &AbilityMenu::ButtonChangeCategory);
  bind.Handler("ButtonChangeSortType", &AbilityMenu::ButtonChangeSortType);
  bind.Handler("ButtonChangeAbilityButtonDisplayMode", &AbilityMenu::ButtonChangeAbilityButtonDisplayMode);
  bind.Handler("ButtonOpenSortPanel", [this] { sortAbilitiesPanel_->Show(); });
  bind.Handler("ButtonCloseSortPanel", [this] { ButtonMappingManager::ClosePanel(*sortAbilitiesPanel_); });
  bind.Handler("PageNext", [this] { TurnPage(1); });
  bind.Handler("PageBack", [this] { TurnPage(-1); });
  // The filter decides what enters abilitiesList_, so flipping it needs the whole list built again
  // and not just redrawn.
  bind.Handler("ButtonSeeUsableAbilitiesButton", [this] {
    seeUsableOnly_ = !seeUsableOnly_;
    ButtonChangeCategory(currentCategoryNumber_);
  });
}

// Stats are brought up to date first, because the list built at the end holds figures worked out
// from the member. A half-finished assignment is dropped, while the category, sort type and usable
// filter carry over from the last visit.
void AbilityMenu::TurnOnMenu() {
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  assigningToAbilitySlot_.reset();
  sortAbilitiesPanel_->Hide();
  Show();
  ButtonChangeCategory(currentCategoryNumber_);
}

void AbilityMenu::UpdateLayers() { currentMenuLayer = sortAbilitiesPanel_->IsShown() ? 2 : 1; }

// The layer is measured before the panel is closed, so that it still counts a sort panel that was
// open at the press. Measured afterwards, it would miss the panel.
void AbilityMenu::GoBackOneStep() {
  UpdateLayers();
  ButtonMappingManager::ClosePanel(*sortAbilitiesPanel_);
  MainMenu::GoBackOneStep();
}

// Also serves as the refresh after a filter or sort change, called with the current number. It
// goes back to page 0, since the old page may lie beyond the end of a shorter list.
void AbilityMenu::ButtonChangeCategory(int categoryNumber) {
  // Category 1 has no skill and so no skill filter. Category 3 reads categorySkills_ at 3 - 2 = 1
  // and selects tab 3 - 1 = 2. A number past the last skill throws from at().
  const SkillInfo* skill =
      categoryNumber > 1 ? SkillDatabase::Instance->GetSkill(categorySkills_.at(categoryNumber - 2)) : nullptr;
  categories_->Select(categoryNumber - 1);
  categoryName_->SetText(skill ? skill->GetName() : Localize("AbilitiesMenuAllCategories"));

  const Character& member = Member();
  abilitiesList_.clear();
  for (const AbilityInfo* ability : AbilityDatabase::Instance->abilityDatabaseList) {
    // Skills are compared by address, so the abilities must point at the very objects that
    // SkillDatabase hands out.
    if (!ability->AppearsInAbilityMenu || (skill && ability->skillCategory != skill)) continue;
    if (seeUsableOnly_ && !ability->MeetsAllRequirements(member)) continue;
    // Only the first skill requirement counts as the level to sort by; an ability without one
    // sorts as level 0.
    const int level = ability->skillRequirements.empty() ? 0 : ability->skillRequirements.front().requiredAmount;
    // The points are those of the ability in effect, so a plain attack sorts by the same number
    // that its button shows.
    abilitiesList_.push_back(
        {ability, GetAbilityInEffect(*ability, member).GetEP(member), ability->GetDelay(member), level});
  }
  SortAbilities();
  currentCategoryNumber_ = categoryNumber;
  currentAbilityPage_ = 0;
  UpdateMenu();
}

void AbilityMenu::SortAbilities() {
  // Type 0 keeps the order of the database, which holds because the list has just been refilled.
  if (currentSortType_ == 0) return;
  // Sort types come in pairs, highest first and then lowest first: by points, by delay and by level.
  const int figure = (currentSortType_ - 1) / 2;
  // Type 3 gives figure (3 - 1) / 2 = 1, the delay, and is odd, so highest first; type 4 gives
  // figure 1 too, but lowest first. Types run from 0 to 6, as a higher one would index past the
  // three figures.
  const double direction = currentSortType_ % 2 == 1 ? -1 : 1;
  // Negating the key turns the order round without reversing ties: entries with equal figures stay
  // in database order both ways.
  std::ranges::stable_sort(abilitiesList_, {}, [&](const EquippableAbility& entry) {
    const double figures[] = {static_cast<double>(entry.abilityEP), entry.abilityDelay,
                              static_cast<double>(entry.abilityLevel)};
    return direction * figures[figure];
  });
}

// Rebuilds the list instead of sorting it again, because type 0 needs the database order, which an
// already sorted list has lost.
void AbilityMenu::ButtonChangeSortType(int newSortType) {
  currentSortType_ = newSortType;
  ButtonMappingManager::ClosePanel(*sortAbilitiesPanel_);
  ButtonChangeCategory(currentCategoryNumber_);
}

// Only the list is redrawn, as the slots show points in either mode.
void AbilityMenu::ButtonChangeAbilityButtonDisplayMode() {
  using enum AbilityMenuButtonDisplayMode;
  abilityMenuButtonDisplayMode_ = abilityMenuButtonDisplayMode_ == ShowEP ? ShowReqs : ShowEP;
  UpdateList();
}

int AbilityMenu::TotalAbilityPages() const { return Pager::PageCount(Count(abilitiesList_), Count(abilityButtons_)); }

void AbilityMenu::TurnPage(int step) {
  currentAbilityPage_ = Pager::Wrap(currentAbilityPage_, step, TotalAbilityPages());
  UpdateList();
}

// Draws abilitiesList_ as it was last built. A new filter or sort type reaches the list only
// through ButtonChangeCategory.
void AbilityMenu::UpdateMenu() {
  UpdateHeader();
  weaponButton_->UpdateButton(Member().GetEquipInSlot(EquipSlot::Weapon));
  offhandButton_->UpdateButton(Member().GetEquipInSlot(EquipSlot::Offhand));
  UpdateSlots();
  UpdateList();
  seeUsableButtonImage_->SetSprite(seeUsableOnly_ ? seeUsableAbilitiesIcon_ : seeAllAbilitiesIcon_);
  seeUsableText_->SetText(Localize(seeUsableOnly_ ? "AbilitiesMenuSeeUsable" : "AbilitiesMenuSeeAll"));
  sortButton_->SetColor(ButtonColor::Selected(currentSortType_ > 0));
  sortButtons_->Select(currentSortType_);
  EquipmentMenuStat::ListSkills(stats_, Member());
}

void AbilityMenu::UpdateSlots() {
  const Character& member = Member();
  const std::vector<std::string>& ids = member.equippedAbilityIDs;
  for (int slot = 0; slot < Count(abilityEquipButtons_); ++slot) {
    AbilityMenuButton& button = *abilityEquipButtons_[slot];
    // The member's list of ids may be shorter than the row of slots; the slots beyond its end
    // count as empty.
    const bool isFilled = slot < Count(ids) && ids[slot] != kEmptySlot;
    // An id for which FindAbility gives null is drawn as a free slot too.
    if (const AbilityInfo* ability = isFilled ? AbilityDatabase::Instance->FindAbility(ids[slot]) : nullptr) {
      button.UpdateButton(*ability, member, AbilityMenuButtonDisplayMode::ShowEP);
    } else {
      button.ShowFreeSlot(member);
    }
    // An empty optional equals no number, so no slot is marked while the player is only looking.
    button.MarkAsAssigning(assigningToAbilitySlot_ == slot);
  }
  hint_->SetText(Localize(assigningToAbilitySlot_ ? "AbilitiesMenuHintAssigning" : "AbilitiesMenuHintViewing"));
}

void AbilityMenu::UpdateList() {
  const Character& member = Member();
  // With 10 buttons, page 2 starts at entry 20.
  int entry = currentAbilityPage_ * Count(abilityButtons_);
  for (const auto& button : abilityButtons_) {
    button->SetButtonAsEmpty();
    // Goes on instead of stopping, so that the buttons after the last entry are emptied as well.
    if (entry >= Count(abilitiesList_)) continue;
    const AbilityInfo& ability = *abilitiesList_[entry++].ability;
    button->UpdateButton(ability, member, abilityMenuButtonDisplayMode_);
    // Has to follow UpdateButton, which blanks the text that this mark is written in.
    if (Contains(member.equippedAbilityIDs, ability.abilityID)) button->MarkAsEquipped();
  }
  pager_->ShowPage(currentAbilityPage_, TotalAbilityPages());
}

// While a slot is waiting, a press on any slot ends the wait: on the same slot it also takes out
// the ability there, on another it merely cancels. Otherwise an open slot starts waiting, and a
// locked one does nothing.
void AbilityMenu::PressSlot(int slot) {
  const AbilityMenuButton& button = *abilityEquipButtons_.at(slot);
  if (assigningToAbilitySlot_) {
    if (assigningToAbilitySlot_ == slot && button.abilityOnButton) RemoveEquippedAbility(*button.abilityOnButton);
    assigningToAbilitySlot_.reset();
  } else if (button.IsSlotOpen(Member())) {
    assigningToAbilitySlot_ = slot;
  }
  UpdateMenu();
}

// With a slot waiting, an ability whose requirements are not met is ignored and the slot goes on
// waiting.
void AbilityMenu::PressAbility(int place) {
  const AbilityInfo* ability = abilityButtons_.at(place)->abilityOnButton;
  if (!ability) return;
  if (!assigningToAbilitySlot_) {
    MenuManager::Instance->descriptionMenu->DisplayAbilityDescription(*ability,
                                                                      MenuManager::Instance->currentCharacter);
  } else if (ability->MeetsAllRequirements(Member())) {
    AssignToEquippedAbilities(*ability);
  }
}

void AbilityMenu::AssignToEquippedAbilities(const AbilityInfo& abilityToAssign) {
  Character& member = Member();
  const int pointsBefore = member.totalExpeditionPoints;
  // Empties the slot that already holds this ability, so that it moves instead of being equipped
  // twice. This must come before SetAbilitySlot, or it would wipe the new slot as well.
  std::ranges::replace(member.equippedAbilityIDs, abilityToAssign.abilityID, std::string(kEmptySlot));
  member.SetAbilitySlot(*assigningToAbilitySlot_, abilityToAssign.abilityID);
  member.UpdateStats();
  // Cleared only after the slot number has been used above, and before UpdateMenu, so that the
  // redraw shows no slot as waiting.
  assigningToAbilitySlot_.reset();
  UpdateMenu();
  MenuManager::Instance->epChangePanel->Display(pointsBefore, member.totalExpeditionPoints);
}

// Leaves the redraw to PressSlot, which calls UpdateMenu afterwards.
void AbilityMenu::RemoveEquippedAbility(const AbilityInfo& abilityToRemove) {
  Character& member = Member();
  const int pointsBefore = member.totalExpeditionPoints;
  std::ranges::replace(member.equippedAbilityIDs, abilityToRemove.abilityID, std::string(kEmptySlot));
  member.UpdateStats();
  MenuManager::Instance->epChangePanel->Display(pointsBefore, member.totalExpeditionPoints);
}

}  // namespace qm
