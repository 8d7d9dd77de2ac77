/*
 * Draws one character button and handles its presses in three roles, set by rosterButtonType_: a
 * roster place, a party slot or an entry of the character picker. An update stores the character,
 * blanks the button and then fills it in. Roster and party presses depend on the mode of
 * RosterMenu, which changes the data and redraws the buttons. The sibling index serves as slot or
 * roster position, so the order of the buttons in the scene must match the data.
 */
#include "guild/ui/roster/roster_menu_button.h"

#include "characters/character.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_face_display.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/town/town_manager.h"
#include "guild/ui/roster/roster_menu.h"
#include "save/save_file.h"

namespace qm {

RosterButtonDisplayMode OtherDisplayMode(RosterButtonDisplayMode mode) {
  using enum RosterButtonDisplayMode;
  return mode == BestSkills ? ExpeditionPoints : BestSkills;
}

// With 3 skills and 5 icons, the first three icons are filled and the other two hidden; skills
// beyond the last icon are left out.
void ShowBestSkills(const Character& character, const std::vector<Ref<Image>>& icons) {
  const std::vector<Sprite> best = character.GetBestSkillIcons();
  for (int place = 0; place < Count(icons); ++place) {
    icons[place]->SetActive(HasIndex(best, place));
    if (HasIndex(best, place)) icons[place]->SetSprite(best[place]);
  }
}

void RosterMenuButton::ShowRoster(const std::vector<Ref<RosterMenuButton>>& buttons,
                                  RosterButtonDisplayMode displayMode) {
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  // Takes the larger number so that members beyond the limit stay visible: a limit of 10 with 12
  // members shows 12 places, and a limit of 10 with 4 members shows 4 members and 6 free beds.
  const int places = std::max(TownManager::Instance->GetMaxRosterSize(), Count(roster));
  for (int place = 0; place < Count(buttons); ++place) {
    buttons[place]->SetActive(place < places);
    // Hidden buttons are updated too. They lie past the end of the roster, so they receive null
    // and let go of any character they held.
    buttons[place]->UpdateButton(HasIndex(roster, place) ? roster[place] : nullptr, displayMode);
  }
}

void RosterMenuButton::Bind(Binder& bind) {
  bind.Own(buttonImage);
  bind.Field("characterFaceDisplay", characterFaceDisplay_);
  bind.Field("characterNameText", characterNameText_);
  bind.Field("levelText", levelText_);
  bind.Field("partyStatusText", partyStatusText_);
  bind.Field("epText", epText_);
  bind.Field("partyAssignSymbol", partyAssignSymbol_);
  bind.Field("freeSlotText", freeSlotText_);
  bind.Field("bestSkillIcons", bestSkillIcons_);
  bind.Field("youColor", youColor_);
  bind.Field("inPartyColor", inPartyColor_);
  bind.Field("rosterButtonType", rosterButtonType_);
  bind.Handler("ButtonPress", &RosterMenuButton::ButtonPress);
}

void RosterMenuButton::UpdateButton(const CharacterPtr& characterOnButton, RosterButtonDisplayMode displayMode) {
  // Stored before ClearButton, which reads it to decide whether the free-place text shows.
  characterOnButton_ = characterOnButton;
  ClearButton();
  if (!characterOnButton) return;

  const Character& member = *characterOnButton;
  characterFaceDisplay_->Show();
  characterFaceDisplay_->GetCharactersFace(member);
  // Escaped so that markup characters in a name are shown as text instead of being read as
  // formatting.
  characterNameText_->SetText(EscapeRichText(member.characterName));
  levelText_->SetText(Localize("CharacterHeaderLevel", {{"x1", FormatNumber(member.GetOverallLevel(), "0")}}));
  // Only one of the two is filled in; ClearButton has already emptied both, so nothing of the
  // other mode lingers.
  if (displayMode == RosterButtonDisplayMode::ExpeditionPoints) {
    epText_->SetText(Localize("CharacterHeaderPoints", {{"x1", FormatNumber(member.totalExpeditionPoints, "0")}}));
  } else {
    ShowBestSkills(member, bestSkillIcons_);
  }
  ShowStatus();
}

void RosterMenuButton::ClearButton() {
  characterFaceDisplay_->Hide();
  for (const Ref<Label>& label : {characterNameText_, levelText_, partyStatusText_, epText_}) label->SetText("");
  for (const Ref<Image>& icon : bestSkillIcons_) icon->Hide();

  const bool isPartySlot = rosterButtonType_ == RosterMenuButtonType::PartyButton;
  // False for anything but a party slot, which also takes down the mark that a reorder pick put on
  // a roster button.
  partyAssignSymbol_->SetActive(isPartySlot &&
                                MenuManager::Instance->rosterMenu->IsFillingSlot(Owner().SiblingIndex()));
  freeSlotText_->SetActive(!characterOnButton_);
  freeSlotText_->SetText(isPartySlot ? Concat(Localize("RosterMenuFreeSlot"), "\n", Localize("RosterMenuPressToAdd"))
                                     : Localize("RosterMenuFreeBed"));
}

// Needs a character on the button. Party slots get no status, and a main character who is in the
// party is shown as in the party, not as "you", because that test comes first.
void RosterMenuButton::ShowStatus() {
  const auto show = [this](std::string_view key, const Color& color) {
    partyStatusText_->SetText(Localize(key));
    partyStatusText_->SetColor(color);
  };
  const MenuManager& menus = *MenuManager::Instance;
  if (rosterButtonType_ == RosterMenuButtonType::ChangeCharacterButton) {
    if (characterOnButton_ == menus.currentCharacter) show("RosterMenuSelected", inPartyColor_);
  } else if (rosterButtonType_ == RosterMenuButtonType::RosterButton) {
    if (menus.rosterMenu->IsCharacterInParty(*characterOnButton_)) {
      show("RosterMenuInParty", inPartyColor_);
    } else if (characterOnButton_->characterType == CharacterType::MainCharacter) {
      show("RosterMenuYou", youColor_);
    }
  }
}

void RosterMenuButton::ButtonPress() {
  // Handled before the check for a character, since an empty party slot is pressed in order to
  // fill it. The other two roles ignore a press when empty.
  if (rosterButtonType_ == RosterMenuButtonType::PartyButton) return PressPartySlot();
  if (!characterOnButton_) return;
  if (rosterButtonType_ == RosterMenuButtonType::RosterButton) return PressRosterPlace();
  MenuManager::Instance->changeCharacterMenu->Pick(characterOnButton_);
}

// The first press chooses the slot to fill. While one is being filled, a press on any slot of the
// party ends that, and removes the member standing in the pressed slot; pressing an occupied slot
// twice therefore empties it. While reordering, nothing happens.
void RosterMenuButton::PressPartySlot() {
  RosterMenu& roster = *MenuManager::Instance->rosterMenu;
  if (roster.GetMenuState() == RosterMenuState::ViewingRoster) {
    roster.SetAssigningToPartyMode(Owner().SiblingIndex());
  } else if (roster.GetMenuState() == RosterMenuState::AssigningToPartySlot) {
    // Comes before the state change, whose redraw gives this button a new character or none.
    if (characterOnButton_) roster.RemoveCharacterFromParty(*characterOnButton_);
    roster.ChangeMenuState(RosterMenuState::ViewingRoster);
  }
}

void RosterMenuButton::PressRosterPlace() {
  MenuManager& menus = *MenuManager::Instance;
  switch (menus.rosterMenu->GetMenuState()) {
    case RosterMenuState::ViewingRoster:
      // Set first, so that the character is already chosen when the character screen opens.
      menus.currentCharacter = characterOnButton_;
      return menus.GoToMenu(MenuId::kCharacterMenu);
    case RosterMenuState::AssigningToPartySlot:
      return menus.rosterMenu->AssignToParty(*characterOnButton_);
    case RosterMenuState::ReorderingCharacters:
      if (characterOnButton_->characterType == CharacterType::MainCharacter) return;
      // Shown before the call because a second pick redraws the roster and so clears both marks;
      // shown afterwards, this one would remain. A first pick does not redraw, so its mark stays
      // up until the pair is complete.
      partyAssignSymbol_->Show();
      return menus.rosterMenu->ReorderCharacter(Owner().SiblingIndex());
  }
}

}  // namespace qm
