/*
 * Runs the screen that shows one party beside the whole roster, with menuState_ deciding what a
 * press on a button does. The buttons call back into this menu, which edits the loadouts and the
 * roster in SaveFile directly and then redraws from them. ChangeMenuState is the usual way to
 * finish an action: it sets the mode, drops a half-made reorder pick and redraws everything.
 */
#include "guild/ui/roster/roster_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "characters/ids/race_ids.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/pager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "save/save_file.h"
#include "screens/story/tutorial_manager.h"

namespace qm {
namespace {

// Loadout 0 stands for no party and gets no page, so 4 loadouts make 3 pages, numbered 1 to 3.
int PartyPageCount() { return Count(SaveFile::Instance->partyLoadouts) - 1; }

// Needs at least one member of each of the three races; order and further members make no
// difference, and an empty party fails.
bool IsCanonParty(const std::vector<CharacterPtr>& members) {
  return std::ranges::all_of(std::array{RaceId::kWaykin, RaceId::kPurrkin, RaceId::kKitkin},
                             [&](std::string_view race) {
                               return std::ranges::find(members, race, &Character::characterRaceID) != members.end();
                             });
}

}  // namespace

void RosterMenu::Bind(Binder& bind) {
  bind.Field("partyButtons", partyButtons_);
  bind.Field("rosterMenuButtons", rosterMenuButtons_);
  bind.Field("currentPartyText", currentPartyText_);
  bind.Field("expeditionPointsText", expeditionPointsText_);
  bind.Field("hintText", hintText_);
  bind.Field("changingOrderButtonImage", changingOrderButtonImage_);
  bind.Field("partyButtonObjects", partyButtonObjects_);
  bind.Field("reorderingObjects", reorderingObjects_);
  bind.Field("assigningColor", assigningColor_);
  bind.Field("idleColor", idleColor_);
  bind.Field("redorderingColor", redorderingColor_);
  bind.Handler("NextPartyPage", [this] { TurnPartyPage(1); });
  bind.Handler("BackPartyPage", [this] { TurnPartyPage(-1); });
  bind.Handler("ButtonClearParty", &RosterMenu::ButtonClearParty);
  bind.Handler("ButtonBack", &RosterMenu::ButtonBack);
  bind.Handler("ButtonChangeRosterDisplayMode", &RosterMenu::ButtonChangeRosterDisplayMode);
  bind.Handler("ButtonChangeRosterOrderMode", &RosterMenu::ButtonChangeRosterOrderMode);
}

void RosterMenu::StartMenu() {
  MainMenu::TurnOnMenu();
  currentDungeon_ = nullptr;
  // The page is kept between visits, so it is brought back into range before anything draws it.
  // The clamp needs at least one page, that is, two loadouts.
  currentParty_ = std::clamp(currentParty_, 1, PartyPageCount());
  Show();
  ChangeMenuState(RosterMenuState::ViewingRoster);
  TutorialManager::Instance->StartTutorial(TutorialId::kTut5Roster);
}

// Passing the current state is useful too: it redraws and cancels the first reorder pick without
// leaving the mode.
void RosterMenu::ChangeMenuState(RosterMenuState newMenuState) {
  menuState_ = newMenuState;
  reorderingCharacterPosition_ = 0;
  UpdateMenu();
}

void RosterMenu::UpdateMenu() {
  ShowParty();
  RosterMenuButton::ShowRoster(rosterMenuButtons_, rosterButtonDisplayMode_);
  ShowState();
}

PartyLoadout& RosterMenu::ShownParty() const { return SaveFile::Instance->partyLoadouts.at(currentParty_); }

void RosterMenu::ShowParty() {
  std::vector<CharacterPtr> members;
  for (int slot = 0; slot < PartyLoadout::kSize; ++slot) {
    // A slot for which the roster gives no character is drawn empty and left out of the points
    // total and the race check.
    const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(ShownParty().characterIDs[slot]);
    partyButtons_.at(slot)->UpdateButton(member, rosterButtonDisplayMode_);
    if (member) members.push_back(member);
  }
  currentPartyText_->SetText(Concat(Localize("RosterMenuPartyTitle"), " ", FormatNumber(currentParty_, "0"), "/",
                                    FormatNumber(PartyPageCount(), "0")));
  expeditionPointsText_->SetText(StatDatabase::Instance->GetTotalPartyEPString(members));
  if (IsCanonParty(members)) AchievementManager::Instance->CompleteAchievement(AchievementId::kCanonParty);
}

void RosterMenu::ShowState() {
  const bool isAssigning = menuState_ == RosterMenuState::AssigningToPartySlot;
  const bool isReordering = menuState_ == RosterMenuState::ReorderingCharacters;
  for (int place = 0; place < Count(rosterMenuButtons_); ++place) {
    // Place 0 belongs to the main character, who cannot be moved, so it keeps the idle colour
    // while reordering.
    const bool canBeMoved = isReordering && place > 0;
    rosterMenuButtons_[place]->buttonImage->SetColor(isAssigning  ? assigningColor_
                                                     : canBeMoved ? redorderingColor_
                                                                  : idleColor_);
  }
  for (const Ref<Object>& object : partyButtonObjects_) object->SetActive(!isReordering);
  for (const Ref<Object>& object : reorderingObjects_) object->SetActive(isReordering);
  changingOrderButtonImage_->SetColor(ButtonColor::Selected(isReordering));
  hintText_->SetText(isReordering ? "" : Localize(isAssigning ? "RosterMenuAssignHint" : "RosterMenuViewHint"));
}

void RosterMenu::SetAssigningToPartyMode(int partySlot) {
  // Set before the state changes, because the redraw has the party buttons ask IsFillingSlot which
  // of them to mark.
  assigningToPartySlot_ = partySlot;
  ChangeMenuState(RosterMenuState::AssigningToPartySlot);
}

bool RosterMenu::IsFillingSlot(int partySlot) const {
  return menuState_ == RosterMenuState::AssigningToPartySlot && assigningToPartySlot_ == partySlot;
}

// Taking the character out first keeps one member from standing in two slots of the party. Whoever
// held the chosen slot is overwritten and so leaves the party.
void RosterMenu::AssignToParty(const Character& characterToAssign) {
  RemoveCharacterFromParty(characterToAssign);
  ShownParty().characterIDs.at(assigningToPartySlot_) = characterToAssign.characterID;
  ChangeMenuState(RosterMenuState::ViewingRoster);
}

bool RosterMenu::IsCharacterInParty(const Character& characterToCheck) const {
  return Contains(ShownParty().characterIDs, characterToCheck.characterID);
}

// Changes the loadout without redrawing; callers follow it with ChangeMenuState.
void RosterMenu::RemoveCharacterFromParty(const Character& characterToRemove) {
  ShownParty().RemoveIDFromParty(characterToRemove.characterID);
}

// Positions are indices into the roster. Picking 3 only stores it; picking 5 next swaps entries 3
// and 5. Picking 3 twice swaps it with itself, which just ends the pick. Position 0 would read as
// no pick, so the caller has to turn the main character away.
void RosterMenu::ReorderCharacter(int characterPosition) {
  if (reorderingCharacterPosition_ == 0) {
    reorderingCharacterPosition_ = characterPosition;
    return;
  }
  std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  std::swap(roster.at(reorderingCharacterPosition_), roster.at(characterPosition));
  // Clears the finished pick but stays in the same mode, ready for the next pair.
  ChangeMenuState(menuState_);
}

void RosterMenu::TurnPartyPage(int step) {
  // Pages count from 1 and Wrap from 0, hence the shift both ways: page 3 goes in as 2, and a
  // result of 0 comes back as page 1.
  currentParty_ = 1 + Pager::Wrap(currentParty_ - 1, step, PartyPageCount());
  // Keeps the mode, so a slot being filled carries over: the next character picked goes into the
  // same slot of the newly shown party.
  ChangeMenuState(menuState_);
}

void RosterMenu::ButtonClearParty() {
  ShownParty().Setup(false);
  UpdateMenu();
}

void RosterMenu::ButtonBack() {
  MenuManager& menus = *MenuManager::Instance;
  // Both are needed to return to the dungeon: one set since the screen was opened, and the dungeon
  // view as the last menu. Otherwise Back leads home.
  const bool cameFromDungeon = currentDungeon_ && menus.lastMenuID == MenuId::kDungeonViewMenu;
  menus.GoToMenu(cameFromDungeon ? MenuId::kDungeonViewMenu : MenuId::kHomeMenu);
}

void RosterMenu::ButtonChangeRosterDisplayMode() {
  rosterButtonDisplayMode_ = OtherDisplayMode(rosterButtonDisplayMode_);
  ChangeMenuState(menuState_);
}

void RosterMenu::ButtonChangeRosterOrderMode() {
  using enum RosterMenuState;
  // Pressed while a slot is being filled, this gives up the filling and starts reordering.
  ChangeMenuState(menuState_ == ReorderingCharacters ? ViewingRoster : ReorderingCharacters);
}

}  // namespace qm
