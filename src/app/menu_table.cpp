/*
 * Turns a menu id into the screen it opens, and holds the rules for opening, closing and redrawing
 * screens. Open(), ScreenOf() and RedrawInNewLanguage() all look the id up through RouteOf(),
 * which takes the screens from MenuManager::Instance, so that object must exist before any of them
 * runs. Open() does not close the screen before it: clearing the stage is the separate work of
 * CloseAll(). CloseOverlay() deals with the panels that lie over a screen, one at a time.
 */
#include "app/menu_table.h"

#include <algorithm>
#include <functional>

#include "characters/ui/perks/perks_menu.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/sheet/character_stats_menu.h"
#include "dungeons/run/dungeoning_menu.h"
#include "dungeons/ui/expeditions/expedition_menu.h"
#include "dungeons/ui/preparation/dungeon_view_menu.h"
#include "dungeons/ui/results/dungeon_results_menu.h"
#include "dungeons/ui/world_map/dungeon_select_menu.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "frame/ids/menu_ids.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/main_menu.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/menu_backgrounds.h"
#include "frame/widgets/flashes.h"
#include "guild/gods/ui/shrines/gods_shrine_menu.h"
#include "guild/town/ui/camera_controller.h"
#include "guild/town/ui/district_menus.h"
#include "guild/town/ui/overview_panel.h"
#include "guild/town/ui/tavern_menu.h"
#include "guild/ui/achievements/achievement_menu.h"
#include "guild/ui/board/guild_chessboard_menu.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "guild/ui/quests/quest_menu.h"
#include "guild/ui/roster/roster_menu.h"
#include "guild/ui/training/skill_training_menu.h"
#include "items/ui/dismantling/dismantling_menu.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/equipment/expedition_points_change_panel.h"
#include "items/ui/grid/inventory_view_menu.h"
#include "items/ui/shop/bartering_menu.h"
#include "items/ui/upgrading/upgrading_equipment_menu.h"
#include "items/ui/utility/change_utility_pack_menu.h"
#include "items/ui/utility/item_utility_equip_menu.h"
#include "save/ui/quit_menu.h"
#include "save/ui/title_menu.h"
#include "screens/abilities/ability_menu.h"
#include "screens/compendium/beastiary_menu.h"
#include "screens/creation/character_creation_menu.h"
#include "screens/creation/name_input_menu.h"
#include "screens/creation/world_settings_menu.h"
#include "screens/description/description_menu.h"
#include "screens/help/extra_info_menu.h"
#include "screens/options/options_menu.h"
#include "screens/story/credits_menu.h"
#include "screens/story/text_cutscene_menu.h"
#include "screens/story/tutorial_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

// One row of the table. The id is only a view, so its text must outlive the route; for an id
// without a row it is the caller's own text.
struct Route {
  std::string_view menuID;
  /// Null for the screens that the back command cannot leave.
  MainMenu* screen;
  // Refers to the menu manager and its members, not to the table it was built in, so it can still
  // be called after RouteOf() has returned.
  std::function<void()> open;
};

// For screens that need nothing but TurnOnMenu(). The reference is kept and followed only when the
// route is opened, so it must be a member that lives on, not a temporary.
template <typename Screen>
Route Plain(std::string_view menuID, const SceneRef<Screen>& screen) {
  // The cast picks TurnOnMenu() as MainMenu declares it, so a function of the same name with other
  // parameters in the screen's own class cannot hide it.
  return {menuID, screen.Get(), [&screen] { static_cast<MainMenu&>(*screen).TurnOnMenu(); }};
}

/// Both districts are in sight from either, and on the way between them.
void ViewDistrict(MenuManager& menus, Object& place) {
  // One answer serves twice: it decides on the veil here and tells the camera below where the
  // player comes from.
  const bool isFromTheShrines = menus.lastMenuID == MenuId::kGodsShrineMenu;
  if (isFromTheShrines) menus.transitionBackground->Flash();
  menus.homeMenu->UpdateBuildings();
  menus.shoppingDistrictMenu->UpdateBuildings();
  // CloseAll() hides the map object, so each way into the town has to show it again, as
  // OpenShrines() does too.
  menus.cameraController->mapObject->Show();
  menus.cameraController->ViewNewLocation(place, isFromTheShrines);
}

// The home screen comes on through StartMenu(), the market through TurnOnMenu(); the rest of the
// way is the same but for the camera position.
void OpenHome(MenuManager& menus) {
  menus.homeMenu->StartMenu();
  ViewDistrict(menus, *menus.cameraController->cameraPositionHome);
}

void OpenMarket(MenuManager& menus) {
  menus.shoppingDistrictMenu->TurnOnMenu();
  ViewDistrict(menus, *menus.cameraController->cameraPositionShoppingDistrict);
}

/// The veil covers the step from the shrines' slope to the map. The map is a picture of its own, so the town stays
/// hidden behind it and the map can rest.
void OpenWorldMap(MenuManager& menus) {
  if (menus.lastMenuID == MenuId::kGodsShrineMenu) menus.transitionBackground->Flash();
  menus.dungeonSelectMenu->TurnOnMenu();
}

// Shares the town's map object with the districts, but puts the camera straight at the start of
// the shrines instead of going through ViewNewLocation(), and updates no buildings.
void OpenShrines(MenuManager& menus) {
  CameraController& camera = *menus.cameraController;
  camera.mapObject->Show();
  menus.godsShrineMenu->TurnOnMenu();
  camera.MoveToInstantly(*camera.cameraPositionGodShrinesStart);
}

// Finds what an id opens. Several ids may share one screen and differ only in how they start it:
// kGuildCreationMenu and kGuildEditMenu both give guildCreationMenu, the first with
// StartMenu(true), the second with StartMenu(false). So the id, not the screen, tells which mode
// is meant.
Route RouteOf(std::string_view menuID) {
  MenuManager& menus = *MenuManager::Instance;
  // Built anew at each call, so the pointers come from the present MenuManager and never from an
  // earlier one. Building it opens nothing; only the chosen row's action does.
  const std::vector<Route> routes = {
      Plain(MenuId::kWorldSettingsMenu, menus.worldSettingsMenu),
      Plain(MenuId::kQuests, menus.questMenu),
      Plain(MenuId::kGuildChessboardMenu, menus.guildChessboardMenu),
      Plain(MenuId::kBeastiary, menus.beastiaryMenu),
      Plain(MenuId::kDungeonResultsMenu, menus.dungeonResultsMenu),
      Plain(MenuId::kTavern, menus.tavernMenu),
      Plain(MenuId::kTitleMenu, menus.titleMenu),
      Plain(MenuId::kDismantlingMenu, menus.dismantlingMenu),
      Plain(MenuId::kPerksMenu, menus.perksMenu),
      Plain(MenuId::kEquipmentMenu, menus.equipmentMenu),
      Plain(MenuId::kExpeditionsMenu, menus.expeditionMenu),
      Plain(MenuId::kAchievements, menus.achievementMenu),
      Plain(MenuId::kShopping, menus.barteringMenu),
      Plain(MenuId::kAbilityMenu, menus.abilityMenu),
      Plain(MenuId::kSkillTraining, menus.skillTrainingMenu),
      Plain(MenuId::kExtraInfo, menus.extraInfoMenu),
      Plain(MenuId::kInventoryMenu, menus.inventoryViewMenu),
      Plain(MenuId::kCharacterMenu, menus.characterStatsMenu),
      Plain(MenuId::kItemUtilityEquipMenu, menus.itemUtilityEquipMenu),
      Plain(MenuId::kUpgradeEquipmentMenu, menus.upgradingEquipmentMenu),
      Plain(MenuId::kDungeonViewMenu, menus.dungeonViewMenu),
      {MenuId::kHomeMenu, menus.homeMenu.Get(), [&] { OpenHome(menus); }},
      {MenuId::kShoppingDistrictMenu, menus.shoppingDistrictMenu.Get(), [&] { OpenMarket(menus); }},
      {MenuId::kGodsShrineMenu, menus.godsShrineMenu.Get(), [&] { OpenShrines(menus); }},
      {MenuId::kDungeonSelectMenu, menus.dungeonSelectMenu.Get(), [&] { OpenWorldMap(menus); }},
      {MenuId::kRosterMenu, menus.rosterMenu.Get(), [&] { menus.rosterMenu->StartMenu(); }},
      {MenuId::kCharacterCreationHomeMenu, menus.characterCreationMenu.Get(),
       [&] { menus.characterCreationMenu->StartMenu(CharacterCreationMenuMode::CreateNew); }},
      {MenuId::kCharacterEditMenu, menus.characterCreationMenu.Get(),
       [&] { menus.characterCreationMenu->StartMenu(CharacterCreationMenuMode::EditCharacter); }},
      {MenuId::kGuildCreationMenu, menus.guildCreationMenu.Get(), [&] { menus.guildCreationMenu->StartMenu(true); }},
      {MenuId::kGuildEditMenu, menus.guildCreationMenu.Get(), [&] { menus.guildCreationMenu->StartMenu(false); }},
      {MenuId::kCreditsMenu, menus.creditsMenu.Get(), [&] { menus.creditsMenu->TurnOnMenu(true); }},
      {MenuId::kTitleCreditsMenu, menus.creditsMenu.Get(), [&] { menus.creditsMenu->TurnOnMenu(false); }},
      {MenuId::kWorldSettingsMenuEdit, nullptr, [&] { menus.worldSettingsMenu->TurnOnEditMenu(); }},
      {MenuId::kCharacterChangeRaceMenu, nullptr,
       [&] { menus.characterCreationMenu->StartMenu(CharacterCreationMenuMode::ChangeRace); }},
      {MenuId::kShoppingTown, nullptr, [&] { menus.barteringMenu->TurnOnMenu(); }},
      {MenuId::kDungeoning, nullptr, [&] { menus.dungeoningMenu->TurnOnMenu(); }},
  };
  // Compares the text of the ids, not their addresses, and takes the first match, so a second row
  // with the same id would never be reached.
  const auto route = std::ranges::find(routes, menuID, &Route::menuID);
  // An id without a row gets an action that does nothing, so callers may call open() without a
  // test. A found row is copied out, as the table ends with this function.
  return route == routes.end() ? Route{menuID, nullptr, [] {}} : *route;
}

}  // namespace

// Open() follows background_ and ScaleCanvases() walks the canvases, so both have to be bound
// before those are called.
void MenuTable::Bind(Binder& bind) {
  bind.Field("background", background_);
  bind.Field("menuCanvasScalers", menuCanvasScalers_);
}

void MenuTable::FlashTransition() { MenuManager::Instance->transitionBackground->Flash(); }

// Closes the screens without asking which one is open, so each of them must bear being closed
// while it is already closed. Every screen in RouteOf() has its line here; a new one needs a line
// too, or it stays on under the next screen. The currency panel, the overview panel and the
// background are left alone, since Open() sets them for the screen that follows.
void MenuTable::CloseAll() {
  MenuManager& menus = *MenuManager::Instance;
  // The districts and the shrines show the map object again when they open; the world map relies
  // on it staying hidden.
  menus.cameraController->mapObject->Hide();
  menus.worldSettingsMenu->TurnOffMenu();
  menus.characterCreationMenu->Hide();
  menus.guildCreationMenu->Hide();
  menus.nameInputMenu->Hide();
  menus.titleMenu->TurnOffMenu();
  menus.homeMenu->TurnOffMenu();
  menus.shoppingDistrictMenu->TurnOffMenu();
  menus.godsShrineMenu->TurnOffMenu();
  menus.inventoryViewMenu->TurnOffMenu();
  menus.rosterMenu->TurnOffMenu();
  menus.characterStatsMenu->TurnOffMenu();
  menus.abilityMenu->TurnOffMenu();
  menus.perksMenu->TurnOffMenu();
  menus.expeditionMenu->TurnOffMenu();
  menus.guildChessboardMenu->TurnOffMenu();
  menus.equipmentMenu->TurnOffMenu();
  menus.itemUtilityEquipMenu->TurnOffMenu();
  menus.upgradingEquipmentMenu->TurnOffMenu();
  menus.dismantlingMenu->TurnOffMenu();
  menus.dungeonSelectMenu->TurnOffMenu();
  menus.dungeonViewMenu->TurnOffMenu();
  menus.dungeonResultsMenu->TurnOffMenu();
  menus.dungeoningMenu->TurnOffMenu();
  menus.tavernMenu->TurnOffMenu();
  menus.skillTrainingMenu->TurnOffMenu();
  menus.questMenu->TurnOffMenu();
  menus.achievementMenu->TurnOffMenu();
  menus.beastiaryMenu->TurnOffMenu();
  menus.barteringMenu->TurnOffMenu();
  // From here on come mostly panels that no id in RouteOf() opens, such as the tutorial, options
  // and quit menus. A loop over the routes would miss them, which is why they are named one by
  // one.
  menus.changeCharacterMenu->TurnOffMenu();
  menus.changeUtilityPackMenu->TurnOffMenu();
  menus.tutorialMenu->CloseMenu();
  menus.optionsMenu->TurnOffMenu();
  menus.extraInfoMenu->TurnOffMenu();
  menus.quitMenu->TurnOffMenu();
  menus.descriptionMenu->ActivateMenu(false);
  menus.textCutsceneMenu->Hide();
  menus.epChangePanel->Hide();
  menus.creditsMenu->TurnOffMenu();
}

// An id without a route opens no screen, yet the panels and the background still change to suit
// the given menu.
void MenuTable::Open(const MenuInfo& menu) {
  MenuManager& menus = *MenuManager::Instance;
  TooltipMenu::TurnOffTooltips();
  RouteOf(menu.menuID).open();
  menus.currencyPanel->TurnOnMenu(menu.viewCurrencyAmount, false);
  // One flag rules both panels. The currency panel is called either way and takes the flag as an
  // argument, while the overview panel is turned on or off: with false, the first gets
  // TurnOnMenu(false, false) and the second TurnOffMenu().
  menu.viewCurrencyAmount ? menus.overviewPanel->TurnOnMenu() : menus.overviewPanel->TurnOffMenu();
  background_->ShowFor(menu);
}

// Null means either that the back command cannot leave the screen or that the id has no row; the
// caller cannot tell which. Ids that share a screen, such as kCreditsMenu and kTitleCreditsMenu,
// give the same pointer.
MainMenu* MenuTable::ScreenOf(std::string_view menuID) { return RouteOf(menuID).screen; }

// Deals with at most one panel a call, and true tells the caller that the command is used up. The
// order of the tests is the order of closing: with the utility pack menu and the description both
// shown, and neither of the panels before them, the first call closes the pack menu and the second
// the description.
bool MenuTable::CloseOverlay() {
  MenuManager& menus = *MenuManager::Instance;
  // Tested before the tooltips are turned off, so closing the tutorial leaves them as they are.
  if (menus.tutorialMenu->IsShown()) {
    menus.tutorialMenu->CloseMenu();
    return true;
  }

  // Tooltips do not count as a panel: with nothing else open they vanish and the result is still
  // false, so the same command can go on to act on the screen beneath.
  TooltipMenu::TurnOffTooltips();

  if (menus.overviewPanel->IsPanelOn()) {
    // The same button call opens the panel in OpenOverview(), so it may be used for closing only
    // after the test that the panel is on.
    menus.overviewPanel->ButtonMainButton();
    return true;
  }

  if (menus.changeUtilityPackMenu->IsShown()) {
    menus.changeUtilityPackMenu->TurnOffMenu();
    return true;
  }

  if (menus.descriptionMenu->IsShown()) {
    menus.descriptionMenu->ButtonCloseMenu();
    return true;
  }
  return false;
}

// CloseOverlay() does not look at the cutscene, so a caller that must not go back during one has
// to ask here.
bool MenuTable::IsCutsceneShown() { return MenuManager::Instance->textCutsceneMenu->IsShown(); }

void MenuTable::OpenOverview() { MenuManager::Instance->overviewPanel->ButtonMainButton(); }

// Hides the current screen and opens it again by its route, without going through Open(): tooltips
// and background stay as they are. The keeper declared below lasts until the function returns, so
// it covers both the reopening and the update of the overview panel.
void MenuTable::RedrawInNewLanguage() {
  MenuManager& menus = *MenuManager::Instance;
  // Labels follow the language by themselves, but a screen writes much of what it shows, some of it as it comes into
  // view; so it comes into view again as it does when it opens, under the options. The title screen redraws its
  // slots itself, on the page that the language was chosen from. The pad stays with the panels in front.
  const ButtonMappingManager::KeepFront keepFront;
  // Before any menu is open there is nothing to redraw, and currentMenu is followed further down,
  // so the null test has to stay.
  if (menus.currentMenu && !menus.IsOnTitleScreen()) {
    const Route route = RouteOf(menus.currentMenuID);
    // Routes without a screen, such as kDungeoning, are opened again without being hidden first.
    if (route.screen) route.screen->Hide();
    // Runs the whole opening action, so a district whose lastMenuID is still the shrines flashes
    // its veil again.
    route.open();
    menus.currencyPanel->TurnOnMenu(menus.currentMenu->viewCurrencyAmount, false);
  }
  // Stands outside the test above, so a shown overview panel is updated even when no screen was
  // reopened.
  if (menus.overviewPanel->IsShown()) menus.overviewPanel->UpdatePanel();
}

// Reaches just the canvases bound as menuCanvasScalers; one left out of that list keeps its old
// size, and an empty list changes nothing.
void MenuTable::ScaleCanvases(Vec2 referenceSize) {
  for (const Ref<Canvas>& canvas : menuCanvasScalers_) canvas->SetReferenceSize(referenceSize);
}

}  // namespace qm
