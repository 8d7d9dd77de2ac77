/*
 * Runs the screen on which a dungeon is prepared for: its parties, god's ability, upgrades, loot
 * filter and starting floor. TurnOnMenu needs currentDungeonSelected to be set, and resets the
 * choices of the last visit. ButtonGoToMenu decides which panel is visible, while UpdateMenu
 * redraws the contents from the save and the managers; handlers that change something call
 * UpdateMenu afterwards. UpdateParties gathers the members and their total points, from which
 * UpdateStrength shows the chance of success. Going back closes whatever is open before it leaves
 * the screen.
 */
#include "dungeons/ui/preparation/dungeon_view_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "combat/cards/character_card.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/dungeon_lists.h"
#include "dungeons/ui/preparation/dungeon_god_ability_panel.h"
#include "dungeons/ui/preparation/dungeon_upgrades_panel.h"
#include "dungeons/ui/preparation/dungeon_view_widgets.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/saturate.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/god_ability_choice.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/ui/roster/roster_menu.h"
#include "items/equip_maker.h"
#include "items/equip_rarity.h"
#include "items/ui/filters/change_loot_filter_menu.h"
#include "items/ui/utility/change_utility_pack_menu.h"
#include "save/save_file.h"
#include "screens/story/tutorial_manager.h"

namespace qm {
namespace {

constexpr int kPartiesInABossDungeon = 3;
// Rarities that the loot filter sells are dimmed to this, not hidden.
constexpr float kFilteredRarityOpacity = 0.15f;

/// Always three, and each that of a loadout that exists.
std::vector<int>& CurrentPartyIndexes() {
  SaveFile& save = *SaveFile::Instance;
  // Repairs the save's own list in place. New places are filled with 0, and so are indexes with no
  // loadout: with five loadouts, {2, 9} becomes {2, 0, 0}. Loadout 0 is the one that UpdateParties
  // labels as none.
  save.currentPartyIndices.resize(kPartiesInABossDungeon);
  for (int& index : save.currentPartyIndices) index = HasIndex(save.partyLoadouts, index) ? index : 0;
  return save.currentPartyIndices;
}

}  // namespace

void DungeonViewMenu::Bind(Binder& bind) {
  bind.Own(badge_);
  bind.Field("mainButtonImages", mainButtonImages_);
  bind.Field("godAbilityButton", godAbilityButton_);
  bind.Field("dungeonOverviewPanel", dungeonOverviewPanel_);
  bind.Field("partySetupPanel", partySetupPanel_);
  bind.Field("lootFilterMenu", lootFilterMenu_);
  bind.Field("partyArea", partyArea_);
  bind.Field("godAbilitySelectPanel", godAbilitySelectPanel_);
  bind.Field("itemDropsPanel", itemDropsPanel_);
  bind.Field("dungeonUpgradesPanel", dungeonUpgradesPanel_);
  bind.Field("monstersPanel", monstersPanel_);
  bind.Field("endlessDungeonFloorPanel", endlessDungeonFloorPanel_);
  bind.Field("dungeoningMenuObjects", dungeoningMenuObjects_);
  bind.Field("bossingMenuObjects", bossingMenuObjects_);
  bind.Field("dungeoningPartyCards", dungeoningPartyCards_);
  bind.Field("bossingPartyCards", bossingPartyCards_);
  bind.Field("partyTexts", partyTexts_);
  bind.Field("belts", belts_);
  bind.Field("lootFilterRarityImages", lootFilterRarityImages_);
  bind.Field("godAbilityChosen", godAbilityChosen_);
  bind.Field("recommendedText", recommendedText_);
  bind.Field("partyEPText", partyEPText_);
  bind.Field("upgradePointsText", upgradePointsText_);
  bind.Field("successChance", successChance_);

  bind.Handler("ButtonGoToMenu", &DungeonViewMenu::ButtonGoToMenu);
  bind.Handler("ButtonHandleBack", &DungeonViewMenu::ButtonHandleBack);
  bind.Handler("GoToRoster", &DungeonViewMenu::GoToRoster);
  bind.Handler("ButtonPartyNext", &DungeonViewMenu::ButtonPartyNext);
  bind.Handler("ButtonPartyBack", &DungeonViewMenu::ButtonPartyBack);
  bind.Handler("ButtonChangeUtilityLoadout", &DungeonViewMenu::ButtonChangeUtilityLoadout);
  bind.Handler("ButtonOpenEndlessDungeonFloorPanel", &DungeonViewMenu::ButtonOpenEndlessDungeonFloorPanel);
  bind.Handler("ButtonToggleAbyssStart", &DungeonViewMenu::ButtonToggleAbyssStart);
  BindDeparture(bind);
}

void DungeonViewMenu::TurnOnMenu() {
  if (!currentDungeonSelected) throw Error("no dungeon is chosen");
  MainMenu::TurnOnMenu();
  // Has to come before UpdateMenu below, which does nothing while the screen is hidden.
  Show();
  const DungeonInfo& dungeon = *currentDungeonSelected;
  // Upgrades are bought for the current dungeon, which an expedition's return may have changed.
  DungeonManager::Instance->SetCurrentDungeon(&dungeon);
  // Heals the whole roster, not just the members of the chosen parties.
  for (const CharacterPtr& member : SaveFile::Instance->characterRoster) {
    member->SetLifeToFull();
    member->SetBarrierToFull();
  }
  currentChangingLoadout = 0;
  // Endless dungeons start from the highest floor open to the player, others from the first. For
  // the Abyss, UpdateStrength sets the floor again from its own toggle.
  currentFloorChosen = dungeon.endlessDungeon ? EndlessDungeonFloorPanel::HighestStartingFloor() : 1;
  // Drops an ability that was looked at last time but never equipped.
  godAbilitySelectPanel_->godAbilitySelected = SaveFile::Instance->godAbilityEquipped;
  itemDropsPanel_->ShowDropsOf(dungeon);
  monstersPanel_->ShowMonstersOf(dungeon);
  ButtonGoToMenu(kOverview);
  UpdateMenu();
  TutorialManager::Instance->StartTutorial(TutorialId::kTut7DungeonStart);
  godAbilityButton_->SetActive(GodsManager::Instance->AreGodShrinesUnlocked());
}

void DungeonViewMenu::TurnOffMenu() {
  currentChangingLoadout = 0;
  // Hidden by name because TurnOffAllPanels does not include the loot filter.
  lootFilterMenu_->Hide();
  Hide();
}

// Panels held as components are hidden through the object that owns them, so that they fit in one
// list with the plain objects.
void DungeonViewMenu::TurnOffAllPanels() {
  for (Object* panel : {&*dungeonOverviewPanel_, &*partySetupPanel_, &*partyArea_, &godAbilitySelectPanel_->Owner(),
                        &itemDropsPanel_->Owner(), &dungeonUpgradesPanel_->Owner(), &monstersPanel_->Owner(),
                        &endlessDungeonFloorPanel_->Owner(), &*expeditionPanel_}) {
    panel->Hide();
  }
}

// Hiding everything first also closes the floor and expedition panels, which are not pages and
// have no line of their own below. The party area belongs to two pages, the overview and the party
// setup.
void DungeonViewMenu::ButtonGoToMenu(int menu) {
  TurnOffAllPanels();
  // Kept for UpdateLayers, which tells from it how deep the player is.
  page_ = menu;
  if (menu == kLootFilter) ButtonChangeLootFilter();
  dungeonOverviewPanel_->SetActive(menu == kOverview);
  partySetupPanel_->SetActive(menu == kParty);
  partyArea_->SetActive(menu == kOverview || menu == kParty);
  godAbilitySelectPanel_->SetActive(menu == kGodAbility);
  itemDropsPanel_->SetActive(menu == kDrops);
  dungeonUpgradesPanel_->SetActive(menu == kUpgrades);
  monstersPanel_->SetActive(menu == kMonsters);
  mainButtonImages_->Select(menu);
}

// Worked out afresh when needed, since panels can open and close without a change of page. The
// party and god ability pages stay on layer 1, so a step back from them leaves the screen.
void DungeonViewMenu::UpdateLayers() {
  const bool isInAPanel = page_ == kDrops || page_ == kUpgrades || page_ == kMonsters || expeditionPanel_->IsActive() ||
                          endlessDungeonFloorPanel_->IsActive() || lootFilterMenu_->IsActive();
  currentMenuLayer = isInAPanel ? 2 : 1;
}

// Closes the topmost thing first: the loot filter, then the expedition panel, then any other
// panel, and leaves the screen when none is open. UpdateLayers must run before currentMenuLayer is
// read, or the layer could be stale.
void DungeonViewMenu::GoBackOneStep() {
  if (lootFilterMenu_->IsActive()) return lootFilterMenu_->TurnOffMenu();
  UpdateLayers();
  if (expeditionPanel_->IsActive()) return ButtonCloseExpeditionPanel();
  if (currentMenuLayer > 1) return ButtonGoToMenu(kOverview);
  ButtonHandleBack();
}

void DungeonViewMenu::ButtonHandleBack() {
  // Returns to the list that the dungeon is chosen from, as expedition-only dungeons have a menu
  // of their own.
  MenuManager::Instance->GoToMenu(currentDungeonSelected->expeditionOnlyDungeon ? MenuId::kExpeditionsMenu
                                                                                : MenuId::kDungeonSelectMenu);
}

void DungeonViewMenu::GoToRoster() {
  MenuManager::Instance->GoToMenu(MenuId::kRosterMenu);
  MenuManager::Instance->rosterMenu->SetDungeonInfo(currentDungeonSelected);
}

void DungeonViewMenu::ButtonChangeLootFilter() {
  // The editor refreshes this screen at every change; its tab cleared the page, so closing it shows the overview.
  lootFilterMenu_->TurnOnMenu(SaveFile::Instance->lootFilterOptions, ChangeLootFilterMode::LootFilter, false,
                              [this] { ButtonGoToMenu(kOverview); });
}

void DungeonViewMenu::ButtonChangeUtilityLoadout(int loadout) {
  // Stays set after the pack menu opens; turning this screen on or off puts it back to 0.
  currentChangingLoadout = loadout;
  MenuManager::Instance->changeUtilityPackMenu->TurnOnMenu();
}

void DungeonViewMenu::StepParty(int partyIndex, int step) {
  // A reference into the save, so the assignment below stores the new choice directly. The indexes
  // are repaired on the way, which means that the step starts from a loadout that exists. A party
  // index beyond the third throws.
  int& loadout = CurrentPartyIndexes().at(partyIndex);
  loadout = Pager::Wrap(loadout, step, Count(SaveFile::Instance->partyLoadouts));
  UpdateMenu();
}

// Leaves page_ as it was. UpdateLayers notices the floor panel by its being active, so a step back
// still returns to the overview.
void DungeonViewMenu::ButtonOpenEndlessDungeonFloorPanel() {
  TurnOffAllPanels();
  endlessDungeonFloorPanel_->TurnOn();
}

void DungeonViewMenu::SetDungeonFloor(int newFloor) {
  currentFloorChosen = newFloor;
  // Going to the overview is what closes the floor panel.
  ButtonGoToMenu(kOverview);
  UpdateMenu();
}

void DungeonViewMenu::ButtonToggleAbyssStart() {
  // Flips the choice and no more; UpdateStrength turns it into a floor during the update.
  useabysshighestfloor_ = !useabysshighestfloor_;
  UpdateMenu();
}

void DungeonViewMenu::UpdateMenu() {
  // A hidden screen must leave its cards alone: the members may be on those of a run.
  if (!IsShown()) return;
  const DungeonInfo& dungeon = *currentDungeonSelected;
  for (const Ref<Object>& part : dungeoningMenuObjects_) part->SetActive(!dungeon.bossDungeon);
  for (const Ref<Object>& part : bossingMenuObjects_) part->SetActive(dungeon.bossDungeon);
  badge_->ShowDungeon(dungeon);
  // UpdateParties runs first, as its sum is the argument, and it also rebuilds
  // currentPartyCharacterIDs before the later steps.
  UpdateStrength(UpdateParties());
  UpdateKit();
  UpdateDepartureButtons();

  const int points = DungeonManager::Instance->GetUpgradePointsOfDungeon(dungeon.dungeonID);
  // Left blank at zero, so a number appears just when there are points to spend.
  upgradePointsText_->SetText(points > 0 ? std::to_string(points) : "");
  dungeonUpgradesPanel_->Refresh();
  godAbilitySelectPanel_->Refresh();
}

// Boss dungeons and ordinary ones have separate sets of cards; callers go through here so that
// they touch the set in use.
const std::vector<Ref<CharacterCard>>& DungeonViewMenu::Cards() const {
  return currentDungeonSelected->bossDungeon ? bossingPartyCards_ : dungeoningPartyCards_;
}

// Works in two passes: the first lines up the members of all parties in one list, the second deals
// that list to the cards by position. Returns the members' total expedition points.
int DungeonViewMenu::UpdateParties() {
  const SaveFile& save = *SaveFile::Instance;
  const std::vector<int>& loadouts = CurrentPartyIndexes();
  currentPartyCharacterIDs.clear();
  for (int party = 0; party < (currentDungeonSelected->bossDungeon ? kPartiesInABossDungeon : 1); ++party) {
    const int loadout = loadouts[party];
    for (const int id : save.partyLoadouts[loadout].characterIDs) {
      // A member missing from the roster leaves a 0 instead of being skipped, which keeps the
      // others in place: if 7 is gone, {3, 7, 5} becomes {3, 0, 5} and 5 stays on the third card.
      currentPartyCharacterIDs.push_back(save.GetCharacterInRoster(id) ? id : 0);
    }
    // Loadout 0 means none and is left out of the count, so with five loadouts index 2 reads "2 /
    // 4".
    partyTexts_.at(party)->SetText(fmt::format("{} {} / {}", Localize("RosterMenuPartyTitle"),
                                               loadout > 0 ? std::to_string(loadout) : Localize("WordNone"),
                                               Count(save.partyLoadouts) - 1));
  }

  // Summed in 64 bits and brought into int range at the end, so that large totals cannot wrap
  // round.
  int64_t partyEP = 0;
  for (int place = 0; place < Count(currentPartyCharacterIDs); ++place) {
    const CharacterPtr member = save.GetCharacterInRoster(currentPartyCharacterIDs[place]);
    CharacterCard& card = *Cards().at(place);
    // Empty places are passed on as null too, so each card is set again for the current party and
    // none is passed over.
    card.InitializeCard(member, place);
    card.UpdateCard();
    card.UpdateOnExpeditionPanel();
    if (member) partyEP += member->totalExpeditionPoints;
  }
  return SaturateToInt(partyEP);
}

void DungeonViewMenu::UpdateStrength(int partyEP) {
  const DungeonInfo& dungeon = *currentDungeonSelected;
  const std::string recommended = Localize("DungeonViewMenuRecommendedEP");
  // Must precede the endless branch, which shows this floor.
  if (dungeon.IsAbyss()) currentFloorChosen = useabysshighestfloor_ ? SaveFile::Instance->highestAbyssFloor : 1;
  // Endless dungeons show no points to compare: the recommendation is masked, the party's own
  // total is blank, and the floor stands where the chance of success would be.
  if (dungeon.endlessDungeon) {
    recommendedText_->SetText(Labelled(recommended, Tinted(TextColorId::kMuted, "???????")));
    partyEPText_->SetText("");
    return successChance_->UpdateCurrentFloorDisplay(currentFloorChosen);
  }
  const int suggestedEP = dungeon.GetSuggestedEP();
  // The party must exceed the suggestion: 500 against 500 still gets the tint of a requirement not
  // met. Both figures share the tint.
  const std::string_view tint = RequirementTint(partyEP > suggestedEP);
  recommendedText_->SetText(Labelled(recommended, Tinted(tint, FormatNumber(suggestedEP, "N0"))));
  partyEPText_->SetText(
      Concat(Localize("DungeonViewMenuPartyEP"), "<size=30>\n", Tinted(tint, std::to_string(partyEP))));
  successChance_->UpdateDisplay(ExpeditionManager::GetExpeditionChance(partyEP, suggestedEP));
}

void DungeonViewMenu::UpdateKit() {
  MenuManager& menus = *MenuManager::Instance;
  belts_.at(0)->ShowLoadout(menus.GetCurrentUtilityLoadout());
  belts_.at(1)->ShowLoadout(menus.GetSecondUtilityLoadout());
  godAbilityChosen_->UpdatePanel();

  // A copy, because the unique legendary rarity is added at the end and the shared list must not
  // grow at every update.
  std::vector<const EquipRarity*> rarities = EquipMaker::Instance->equipRarities;
  rarities.push_back(EquipMaker::Instance->uniqueLegendaryRarity);
  // Stops at the shorter list. With six rarities and five images, the unique legendary one, being
  // last, is the one left out.
  for (int index = 0; index < std::min(Count(rarities), Count(lootFilterRarityImages_)); ++index) {
    const bool isSold = SaveFile::Instance->lootFilterOptions.CheckIfRarityIsFiltered(rarities[index]->rarityID);
    lootFilterRarityImages_[index]->SetColor(
        rarities[index]->rarityColor.WithAlpha(isSold ? kFilteredRarityOpacity : 1));
  }
}

// Rechecks the cards about once a second, so that their expedition marks keep up while the screen
// is otherwise untouched. Time beyond the full second is dropped, so the interval can run slightly
// long.
void DungeonViewMenu::OnFrame() {
  checkTimer_ += Time::Delta();
  if (checkTimer_ < 1) return;
  checkTimer_ = 0;
  for (const Ref<CharacterCard>& card : Cards()) card->UpdateOnExpeditionPanel();
}

}  // namespace qm
