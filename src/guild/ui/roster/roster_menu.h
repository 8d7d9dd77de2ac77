#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "frame/main_menu.h"
#include "guild/ui/roster/roster_menu_button.h"

namespace qm {

class PartyLoadout;
struct DungeonInfo;

enum class RosterMenuState { ViewingRoster, AssigningToPartySlot, ReorderingCharacters };

/// Every member of the guild beside one of the parties: where parties are put together and the roster is ordered.
class RosterMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void StartMenu();
  void TurnOffMenu() { Hide(); }
  void UpdateMenu();
  void ChangeMenuState(RosterMenuState newMenuState);
  RosterMenuState GetMenuState() const { return menuState_; }
  int GetCurrentParty() const { return currentParty_; }
  /// The dungeon whose preparation screen Back returns to. Set it after opening the screen.
  void SetDungeonInfo(const DungeonInfo* dungeon) { currentDungeon_ = dungeon; }

  void SetAssigningToPartyMode(int partySlot);
  bool IsFillingSlot(int partySlot) const;
  void AssignToParty(const Character& characterToAssign);
  bool IsCharacterInParty(const Character& characterToCheck) const;
  void RemoveCharacterFromParty(const Character& characterToRemove);
  /// The second position picked changes places with the first.
  void ReorderCharacter(int characterPosition);

 private:
  PartyLoadout& ShownParty() const;
  void ShowParty();
  void ShowState();
  void TurnPartyPage(int step);
  void ButtonClearParty();
  void ButtonBack();
  void ButtonChangeRosterDisplayMode();
  void ButtonChangeRosterOrderMode();

  std::vector<Ref<RosterMenuButton>> partyButtons_, rosterMenuButtons_;
  Ref<Label> currentPartyText_, expeditionPointsText_, hintText_;
  Ref<Image> changingOrderButtonImage_;
  std::vector<Ref<Object>> partyButtonObjects_, reorderingObjects_;
  Color assigningColor_, idleColor_, redorderingColor_;

  RosterMenuState menuState_ = RosterMenuState::ViewingRoster;
  RosterButtonDisplayMode rosterButtonDisplayMode_ = RosterButtonDisplayMode::BestSkills;
  /// From 1: the first loadout stands for "no party".
  int currentParty_ = 1;
  int assigningToPartySlot_ = 0;
  /// 0 is none, since the main character cannot be moved.
  int reorderingCharacterPosition_ = 0;
  const DungeonInfo* currentDungeon_ = nullptr;
};

}  // namespace qm
