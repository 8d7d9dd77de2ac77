/*
 * Runs the tabbed world map from a table that gives each tab its dungeon list, its first entry in
 * that list, the dungeon that opens it and its light. Tab changes come through ButtonViewTab,
 * which either hands over to the mist gate or stores the tab and calls UpdateMenu. UpdateMenu
 * draws whatever tab is stored, so the tab has to be set before it runs. Progress is read from the
 * save and the dungeon manager at each refresh and is not kept here.
 */
#include "dungeons/ui/world_map/dungeon_select_menu.h"

#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/ui/dungeon_badge.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/world_map/mist_gate.h"
#include "dungeons/ui/world_map/world_map_manager.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/tab_row.h"
#include "guild/ids/location_ids.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/story/tutorial_manager.h"

namespace qm {
namespace {

// The list is a pointer to a member, so the table can be a compile-time constant while the list
// itself is looked up in the manager at each refresh.
struct MapTab {
  std::vector<const DungeonInfo*> DungeonManager::*dungeons;
  int firstEntry;
  std::string_view openedByClearing;
  TimeOfDay timeOfDay;
};

// Rows stand in the order of DungeonSelectMenu::Tab, whose values index them. Two tabs may share a
// list: kDungeonsTwo starts at entry 10 of the one kDungeons starts at 0. The first row names no
// dungeon, as IsTabOpen answers for that tab without looking.
constexpr MapTab kMapTabs[] = {
    {&DungeonManager::dungeonDatabase, 0, {}, TimeOfDay::Day},
    {&DungeonManager::dungeonDatabase, 10, DungeonId::kDungeon10, TimeOfDay::Day},
    {&DungeonManager::bossDungeonDatabase, 0, DungeonId::kDungeon1, TimeOfDay::Night},
    {&DungeonManager::bossDungeonDatabase, 10, DungeonId::kDungeon11, TimeOfDay::Night},
    {&DungeonManager::postgameDungeonDatabase, 0, DungeonId::kBossDungeon10, TimeOfDay::Night},
};

}  // namespace

void DungeonSelectMenu::Bind(Binder& bind) {
  bind.Field("topButtonImages", topButtonImages_);
  bind.Field("regions", regions_);
  bind.Field("dungeonSelectButtons", dungeonSelectButtons_);
  bind.Field("displayFeaturedItemsButtonImage", displayFeaturedItemsButtonImage_);
  bind.Own(mistGate_);
  // UpdateMenu indexes the regions by tab number, so a shorter list would be read past its end.
  if (Count(regions_) != Count(kMapTabs)) bind.Fail("there must be one region for each tab");
  bind.Handler("ButtonViewTab", &DungeonSelectMenu::ButtonViewTab);
  bind.Handler("ButtonDisplayFeaturedItems", &DungeonSelectMenu::ButtonDisplayFeaturedItems);
  // Walks in the direction of the step past tabs that cannot be shown, and does nothing if it
  // leaves the table. With the mists uncleared and the bosses open, a step of 1 from tab 0 skips 1
  // and lands on 2. The index is tested first because IsTabOpen reads the table.
  bind.Handler<int>("ButtonStepTab", [this](int step) {
    int tab = lastMainButtonPressed + step;
    while (HasIndex(kMapTabs, tab) &&
           (!IsTabOpen(tab) || (tab == kDungeonsTwo && !SaveFile::Instance->clearedTheMists))) {
      tab += step;
    }
    if (HasIndex(kMapTabs, tab)) ButtonViewTab(tab);
  });
}

// Leaves the mists out of account: kDungeonsTwo counts as open once its dungeon is cleared, so
// that its button appears and can lead to the mist panel. Callers that need the tab itself must
// check clearedTheMists too.
bool DungeonSelectMenu::IsTabOpen(int tab) {
  if (tab == kPostgame && !GameplayManager::Instance->enablePostgameContent) return false;
  return tab == kDungeons || DungeonManager::Instance->HasDungeonBeenCleared(kMapTabs[tab].openedByClearing);
}

void DungeonSelectMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  GameplayManager::Instance->ChangeEnvironmentLighting(Color::White(), Color::Black(), Color::Black());
  // The tab may have been left open by another game, which had come further.
  const bool isBehindTheMists = lastMainButtonPressed == kDungeonsTwo && !SaveFile::Instance->clearedTheMists;
  // Falls back to the first tab, which is open in every game. Testing the mists here keeps
  // ButtonViewTab from raising their panel as the map opens.
  ButtonViewTab(IsTabOpen(lastMainButtonPressed) && !isBehindTheMists ? lastMainButtonPressed : kDungeons);
  mistGate_->ButtonTurnOffMistPanel();
  TutorialManager::Instance->StartTutorial(TutorialId::kTut6WorldMap);
  MenuManager::Instance->UpdateGodShrineTownButtons();
}

void DungeonSelectMenu::ButtonViewTab(int tab) {
  // Returns before the tab is stored, so the map behind the panel stays on the tab it had.
  if (tab == kDungeonsTwo && !SaveFile::Instance->clearedTheMists) return mistGate_->ButtonTurnOnMistPanel();
  lastMainButtonPressed = tab;
  UpdateMenu();
  if (tab == kPostgame) TutorialManager::Instance->StartTutorial(TutorialId::kTutEndlessDungeon);
}

void DungeonSelectMenu::UpdateMenu() {
  // Tab buttons are matched to tabs by their order as children; with fewer children than tabs,
  // at() throws.
  const std::vector<Object*> tabButtons = topButtonImages_->Owner().LiveChildren();
  for (int tab = 0; tab < Count(kMapTabs); ++tab) {
    regions_[tab]->SetActive(tab == lastMainButtonPressed);
    tabButtons.at(tab)->SetActive(IsTabOpen(tab));
  }
  topButtonImages_->Select(lastMainButtonPressed);

  const MapTab& shown = kMapTabs[lastMainButtonPressed];
  const std::vector<const DungeonInfo*>& dungeons = (*DungeonManager::Instance).*shown.dungeons;
  const DungeonInfo* lastChosen = MenuManager::Instance->dungeonViewMenu->GetCurrentDungeonSelected();
  WorldMapManager& map = *WorldMapManager::Instance;
  map.ChangeToTimeOfDay(shown.timeOfDay);
  // The caravan is hidden first and comes back only if a button of the shown tab holds the dungeon
  // chosen last.
  map.TurnOffWorldMapCaravan();
  int entry = shown.firstEntry;
  // The list spans all regions, so entry advances only on buttons inside the shown one, and their
  // order decides which dungeon each gets. With 13 dungeons, kDungeonsTwo gives its first three
  // buttons entries 10, 11 and 12, and passes null to the rest.
  for (const Ref<DungeonSelectButton>& button : dungeonSelectButtons_) {
    if (!button->Owner().IsInside(*regions_[lastMainButtonPressed])) continue;
    button->UpdateButton(HasIndex(dungeons, entry) ? dungeons[entry] : nullptr);
    // The null test keeps a missing last choice from matching a button without a dungeon.
    if (lastChosen && button->dungeonOnButton == lastChosen) map.ChangeLocationOfWorldMapCaravan(button->Owner());
    ++entry;
  }
  UpdateFeaturedIcons();
  mistGate_->UpdateMistButton();
}

void DungeonSelectMenu::UpdateFeaturedIcons() {
  displayFeaturedItemsButtonImage_->SetColor(ButtonColor::Selected(displayFeaturedItems));
  for (const Ref<DungeonSelectButton>& button : dungeonSelectButtons_)
    button->UpdateFeaturedItemIcons(displayFeaturedItems);
}

void DungeonSelectMenu::ButtonDisplayFeaturedItems() {
  displayFeaturedItems = !displayFeaturedItems;
  UpdateFeaturedIcons();
}

void DungeonSelectMenu::SelectDungeon(const DungeonInfo& dungeon) {
  // Both places learn of the dungeon before the menu changes, so it is already set when the
  // preparation screen opens.
  MenuManager::Instance->dungeonViewMenu->SetDungeonToView(dungeon);
  DungeonManager::Instance->SetCurrentDungeon(&dungeon);
  MenuManager::Instance->GoToMenu(MenuId::kDungeonViewMenu);
}

void DungeonSelectMenu::SelectDungeonIfThereIsRoom(const DungeonInfo& dungeon) {
  if (SaveFile::Instance->inventory.CheckIfCanAddToInventory()) return SelectDungeon(dungeon);
  // A storehouse level below 1 means it is not built yet, which calls for other advice than a full
  // one.
  const std::string text = TownManager::Instance->GetLevelOfLocation(LocationId::kStorehouse) < 1
                               ? Localize("MenuErrorNoStorehouse1") + "\n\n" + Localize("MenuErrorNoStorehouse2")
                               : Localize("MenuErrorInventoryFull1") + "\n\n" + Localize("MenuErrorInventoryFull2");
  MenuManager::Instance->descriptionMenu->DisplayGenericDescription(text);
}

}  // namespace qm
