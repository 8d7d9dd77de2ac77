/*
 * Carries out every change of screen and keeps the selections that screens share. The back
 * command, the back menu and the last menu all end in GoToMenu, which updates the current state,
 * closes open panels, opens the new screen, and then sets weather and music. The remaining methods
 * step through the roster, pick utility loadouts, format numbers for display and mute the sound
 * while the window lacks focus.
 */
#include "frame/menu_manager.h"

#include "characters/character.h"
#include "engine/audio/audio_source.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "engine/data/definitions.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/ui/ui_system.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/main_menu.h"
#include "frame/menu_info.h"
#include "frame/menu_routes.h"
#include "frame/tinted_text.h"
#include "guild/gods/gods_manager.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"

namespace qm {

void MenuManager::Bind(Binder& bind) {
  bind.Field("buttonBlueColor", buttonBlueColor);
  bind.Field("buttonRedColor", buttonRedColor);
  bind.Field("buttonGreenColor", buttonGreenColor);
  bind.Field("buttonYellowColor", buttonYellowColor);
  bind.Field("buttonGreyColor", buttonGreyColor);
  bind.Field("epDiffPositiveColor", epDiffPositiveColor);
  bind.Field("epDiffNegativeColor", epDiffNegativeColor);
  bind.Field("currencyColor", currencyColor);
  bind.Field("currencySprite", currencySprite);
  bind.Field("epDiffPositiveArrow", epDiffPositiveArrow);
  bind.Field("epDiffNegativeArrow", epDiffNegativeArrow);
  bind.Field("epDiffEqualSprite", epDiffEqualSprite);
  bind.Handler("GoBack", &MenuManager::GoBack);
  bind.Handler("GoToBackMenu", &MenuManager::GoToBackMenu);
  bind.Handler("GoToLastMenu", &MenuManager::GoToLastMenu);
  bind.Handler<std::string_view>("GoToMenu", [this](std::string_view menuID) { GoToMenu(menuID); });
}

void MenuManager::GoToMenu(std::string_view menuID, int buttonPressed) {
  if (!canEnterANewMenu) return;
  // Looked up before any member changes, so that a failed lookup leaves the current menu intact.
  const MenuInfo* menu = &Definitions::Current().Get<MenuInfo>(menuID);

  currentMenu = menu;
  // GoToLastMenu passes a view of lastMenuID, which this line overwrites, so from here on the id
  // must be taken from the record and not from the parameter.
  lastMenuID = std::exchange(currentMenuID, menu->menuID);
  lastButtonPressed = buttonPressed;
  backMenu = menu->backMenu;
  if (MenuRoutes::Instance && menu->playMenuTransition) MenuRoutes::Instance->FlashTransition();
  CloseAllSpecialMenus();

  uiCharacter = std::make_shared<Character>();
  uiCharacter->characterName = "ComparisonCharacter";
  uiCharacter->isEPClone = true;
  if (menu->menuID == MenuId::kHomeMenu) inASaveFile = true;
  if (menu->menuID == MenuId::kTitleMenu) {
    inASaveFile = false;
    // Loadout choices are indices into the open save's list, so they are reset on leaving for the
    // title.
    ClearCurrents();
  }

  if (MenuRoutes::Instance) MenuRoutes::Instance->Open(*menu);
  TownManager::Instance->SetWeather(*menu);
  if (!menu->menuSongID.empty()) AudioManager::Instance->PlaySong(menu->menuSongID);
}

void MenuManager::GoToBackMenu() {
  if (MenuRoutes::Instance && MenuRoutes::Instance->IsCutsceneShown()) return;
  if (backMenu) GoToMenu(backMenu->menuID, lastButtonPressed);
}

// Calling this twice comes back to the starting menu, since each switch makes the menu just left
// the last one.
void MenuManager::GoToLastMenu() { GoToMenu(lastMenuID, lastButtonPressed); }

void MenuManager::GoToLastMenuWithOverviewOpen() { StartRoutine(ReturnToOverview()); }

Routine MenuManager::ReturnToOverview() {
  GoToLastMenu();
  // Gives the switched screen the rest of the frame before the overview opens over it.
  co_await EndOfFrame();
  MenuRoutes::Instance->OpenOverview();
}

void MenuManager::GoBack() {
  AudioManager::Instance->PlayButtonPressSound();
  // An overlay uses up the back command, so the screen beneath does not step back on the same
  // press.
  if (MenuRoutes::Instance->CloseOverlay()) return;
  if (MainMenu* screen = GetCurrentMainMenu()) screen->GoBackOneStep();
}

void MenuManager::CloseAllSpecialMenus() {
  if (!MenuRoutes::Instance) return;
  // ButtonMappingManager::ClosePanel reads this flag and then skips its restore, as there is no
  // panel to go back to. It has to be cleared afterwards, or panels closed singly would no longer
  // give the pad back.
  IsClosingAllSpecialMenus = true;
  Guarded([] { MenuRoutes::Instance->CloseAll(); });
  IsClosingAllSpecialMenus = false;
}

MainMenu* MenuManager::GetCurrentMainMenu() const {
  return MenuRoutes::Instance ? MenuRoutes::Instance->ScreenOf(currentMenuID) : nullptr;
}

bool MenuManager::IsOnTitleScreen() const { return currentMenuID == MenuId::kTitleMenu; }

bool MenuManager::IsAnInputFieldFocused() { return UiSystem::Exists() && UiSystem::Current().FocusedField(); }

// A scale of 1.25 gives a canvas of 1000 by 750 units.
void MenuManager::ScaleMenuUIs(float newScale) { MenuRoutes::Instance->ScaleCanvases(kReferenceSize * newScale); }

void MenuManager::UpdateGodShrineTownButtons() const {
  godShrinesUnlockedShown.Raise(GodsManager::Instance->AreGodShrinesUnlocked());
}

void MenuManager::StepCurrentCharacter(int step) {
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  const int place = IndexOf(roster, currentCharacter);
  // Adding the size keeps the remainder from going negative: in a roster of four, stepping -1 from
  // place 0 gives (0 - 1 + 4) % 4 = 3. This holds for steps no larger than the roster. An empty
  // roster makes at() throw.
  currentCharacter = roster.at(place < 0 ? 0 : (place + step + Count(roster)) % Count(roster));
}

UtilityLoadout& MenuManager::GetCurrentUtilityLoadout() {
  // The unset -1 becomes 0 here and stays so until ClearCurrents runs.
  if (currentUtilityLoadout < 0) currentUtilityLoadout = 0;
  return SaveFile::Instance->utilityLoadouts.at(currentUtilityLoadout);
}

UtilityLoadout& MenuManager::GetSecondUtilityLoadout() {
  // The second choice starts at index 1, so that it differs from the first one's default; with
  // fewer than two loadouts at() throws.
  if (secondUtilityLoadout < 0) secondUtilityLoadout = 1;
  return SaveFile::Instance->utilityLoadouts.at(secondUtilityLoadout);
}

EPDifferenceTypeInfo MenuManager::GetEPDifference(int beforeEP, int afterEP) const {
  // Widened before subtracting, since two int values can lie further apart than an int holds: from
  // -2,000,000,000 to 2,000,000,000 is 4,000,000,000, which is then clamped.
  const int difference = SaturateToInt(int64_t{afterEP} - beforeEP);
  if (difference > 0) return {epDiffPositiveArrow, epDiffPositiveColor, difference};
  if (difference < 0) return {epDiffNegativeArrow, epDiffNegativeColor, difference};
  return {epDiffEqualSprite, Color::White(), 0};
}

std::string MenuManager::ShortenPriceDisplay(int64_t price) {
  // Division drops the remainder, so 9,999 is shown in full and 12,999 becomes 12K.
  return price < 10'000 ? std::to_string(price) : std::to_string(price / 1000) + Tinted(TextColorId::kThousands, "K");
}

std::string MenuManager::ShortenEPDisplay(int ep) {
  // Shortens in both directions, rounding toward zero: -12,500 becomes -12K.
  return ep > -10'000 && ep < 10'000 ? std::to_string(ep) : std::to_string(ep / 1000) + "K";
}

void MenuManager::OnFrame() {
  // Checked every frame, so a change of focus or of the option takes effect without any event.
  const bool isMuted = SaveFile::Instance->muteWhileUnfocusedOption && !Platform::Current().Screen().HasFocus();
  AudioListener::SetVolume(isMuted ? 0 : 1);
}

}  // namespace qm
