/*
 * Holds the player's choices for one dungeon, namely the dungeon itself, the party ids, the
 * visits, the time away and the floor, and declares the buttons that change them. A stepping
 * button stores its new choice first and then calls UpdateMenu, so the screen is redrawn from
 * these fields. Leaving goes through CanEnterDungeon for both ways out, the run and the
 * expedition. A dungeon has to be set with SetDungeonToView before the departure code runs, since
 * that code dereferences the pointer directly.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "frame/main_menu.h"

namespace qm {

class ChangeLootFilterMenu;
class CharacterCard;
class DungeonBadge;
class DungeonBeltPreview;
class DungeonGodAbilityPanel;
class DungeonItemList;
class DungeonMonsterList;
class DungeonSuccessChanceDisplay;
class DungeonUpgradesPanel;
class EndlessDungeonFloorPanel;
class GodAbilityChosenPanel;
class Image;
class Label;
class TabRow;
struct DungeonInfo;

/// The screen between the world map and a dungeon: what awaits there, who goes and with what, and whether they go in
/// for some visits or are sent on an expedition. Opening it heals the whole roster.
class DungeonViewMenu : public MainMenu {
 public:
  enum Page { kOverview, kParty, kGodAbility, kDrops, kUpgrades, kLootFilter, kMonsters };

  // Borrowed, not owned: SetDungeonToView keeps the address of its argument, so that DungeonInfo
  // must outlive its use here.
  const DungeonInfo* currentDungeonSelected = nullptr;
  /// Three roster ids for each party that goes; 0 is an empty place.
  std::vector<int> currentPartyCharacterIDs;
  // StepVisitChoice overwrites this and dungeonExpeditionTime together, from the same index of the
  // two choice lists.
  int dungeonVisits = 1;
  int dungeonExpeditionTime = 600;  // seconds
  int currentDungeonVisitChoice = 0;
  int currentFloorChosen = 1;
  int currentChangingLoadout = 0;

  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void UpdateLayers() override;
  void GoBackOneStep() override;
  void TurnOffMenu();
  void UpdateMenu();
  void SetDungeonToView(const DungeonInfo& dungeon) { currentDungeonSelected = &dungeon; }
  const DungeonInfo* GetCurrentDungeonSelected() const { return currentDungeonSelected; }

  void ButtonGoToMenu(int menu);
  void TurnOffAllPanels();
  void ButtonHandleBack();
  void GoToRoster();
  void ButtonChangeLootFilter();
  void ButtonPartyNext(int partyIndex) { StepParty(partyIndex, 1); }
  void ButtonPartyBack(int partyIndex) { StepParty(partyIndex, -1); }
  void ButtonChangeUtilityLoadout(int loadout);
  void ButtonOpenEndlessDungeonFloorPanel();
  void SetDungeonFloor(int newFloor);
  void ButtonToggleAbyssStart();

  // Setting out (dungeon_view_menu_departure.cpp).
  bool CanEnterDungeon() const;
  // This check and the three after it return true when something is wrong. They are public because
  // the table of checks in the departure file takes their addresses from outside the class.
  bool NeedAtleastACharacterError() const;
  bool ACharacterOnExpeditionError() const;
  bool DoDuplicateCharactersExistError() const;
  bool AreTheUtilityLoadoutsTheSame() const;
  void ButtonGoToDungeon();
  void ButtonSendOnExpedition();
  void ButtonCloseExpeditionPanel();
  void ButtonIncreaseDungeonVisits() { StepVisitChoice(1); }
  void ButtonDecreaseDungeonVisits() { StepVisitChoice(-1); }

 private:
  void OnFrame() override;

  void BindDeparture(Binder& bind);
  void StepParty(int partyIndex, int step);
  void StepVisitChoice(int step);
  /// Returns their expedition points.
  int UpdateParties();
  void UpdateStrength(int partyEP);
  void UpdateKit();
  void UpdateDepartureButtons();
  const std::vector<Ref<CharacterCard>>& Cards() const;

  int page_ = kOverview;
  // Decides the words, the colour and the icon of the abyss floor button.
  bool useabysshighestfloor_ = true;
  float checkTimer_ = 0;
  // Parallel lists, read with currentDungeonVisitChoice as the common index; BindDeparture reports
  // a failure when they are empty or differ in length.
  std::vector<int> dungeonVisitChoices_, dungeonExpeditionTimeChoices_;

  Ref<DungeonBadge> badge_;
  Ref<TabRow> mainButtonImages_;
  Ref<Object> godAbilityButton_, dungeonOverviewPanel_, partySetupPanel_, partyArea_;
  Ref<DungeonGodAbilityPanel> godAbilitySelectPanel_;
  Ref<DungeonItemList> itemDropsPanel_;
  Ref<DungeonUpgradesPanel> dungeonUpgradesPanel_;
  Ref<ChangeLootFilterMenu> lootFilterMenu_;
  Ref<DungeonMonsterList> monstersPanel_;
  Ref<EndlessDungeonFloorPanel> endlessDungeonFloorPanel_;

  std::vector<Ref<Object>> dungeoningMenuObjects_, bossingMenuObjects_;
  std::vector<Ref<CharacterCard>> dungeoningPartyCards_, bossingPartyCards_;
  std::vector<Ref<Label>> partyTexts_;
  std::vector<Ref<DungeonBeltPreview>> belts_;
  std::vector<Ref<Image>> lootFilterRarityImages_;
  Ref<GodAbilityChosenPanel> godAbilityChosen_;
  Ref<Label> recommendedText_, partyEPText_, upgradePointsText_;
  Ref<DungeonSuccessChanceDisplay> successChance_;

  // Needs an object for each check, since the lookup is bounds-checked and throws on a shorter
  // list.
  std::vector<Ref<Object>> warnings_;  // in the order of the checks
  Ref<Image> enterButton_, sendButton_;
  Ref<Label> enterText_, sendText_, abyssFloorText_, expeditionText_;
  Ref<Image> abyssFloorIcon_;
  Sprite abyssHighestFloorSprite_, abyssStartingFloorSprite_;
  Ref<Object> endlessFloorButton_, abyssFloorButton_, expeditionPanel_;
};

}  // namespace qm
