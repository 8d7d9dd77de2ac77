#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/core/sprite.h"
#include "frame/screen_directory.h"
#include "frame/singleton.h"

namespace qm {

class MainMenu;
class UtilityLoadout;
struct LocationInfo;
struct MenuInfo;

/// A change of expedition points, ready to be shown.
struct EPDifferenceTypeInfo {
  Sprite sprite;
  Color color;
  int difference = 0;
};

/// Switches screens by menu id, and holds what they share: each other, the current selections, and the colours of
/// buttons. There is no stack of screens, only the last menu and each record's fixed back menu.
class MenuManager : public Singleton<MenuManager>, public ScreenDirectory {
 public:
  MenuManager() : ScreenDirectory{this} {}

  // Blue is available, green selected or on, red refused or off, yellow a secondary state, grey unusable.
  Color buttonBlueColor, buttonRedColor, buttonGreenColor, buttonYellowColor, buttonGreyColor;
  Color epDiffPositiveColor, epDiffNegativeColor, currencyColor;
  Sprite emptySprite, currencySprite, epDiffPositiveArrow, epDiffNegativeArrow, epDiffEqualSprite;

  const MenuInfo* currentMenu = nullptr;
  const MenuInfo* backMenu = nullptr;
  std::string currentMenuID;
  std::string lastMenuID;
  /// The place among its siblings of the button that asked for the current menu.
  int lastButtonPressed = 0;
  /// While it is set, closing panels leave the pad's mapping alone.
  bool IsClosingAllSpecialMenus = false;
  bool inASaveFile = false;
  /// Tutorials clear these two while they show.
  bool canEnterANewMenu = true;
  bool canMakeMenuInput = true;

  CharacterPtr currentCharacter;
  /// A blank character, made anew at every switch, on which previews try a change.
  CharacterPtr uiCharacter;
  const LocationInfo* currentLocation = nullptr;
  /// Indices of `SaveFile::utilityLoadouts`; -1 until one is chosen.
  int currentUtilityLoadout = -1;
  int secondUtilityLoadout = -1;
  int currentUtilitySlot = 0;

  void Bind(Binder& bind) override;

  /// The only way that screens change. An unknown id throws and changes nothing.
  void GoToMenu(std::string_view menuID, int buttonPressed = 0);
  void GoToBackMenu();
  void GoToLastMenu();
  void GoToLastMenuWithOverviewOpen();
  /// The back command: closes whatever is in front, or else steps back within or out of the screen.
  void GoBack();
  void CloseAllSpecialMenus();

  MainMenu* GetCurrentMainMenu() const;
  bool IsOnTitleScreen() const;
  static bool IsAnInputFieldFocused();
  /// A larger scale shows a smaller interface: each menu canvas is made this size times the scale, in units.
  static constexpr Vec2 kReferenceSize{800, 600};
  static void ScaleMenuUIs(float newScale);
  /// Shows or hides the town's ways to the shrines, by way of `godShrinesUnlockedShown`.
  void UpdateGodShrineTownButtons() const;
  Signal<bool> godShrinesUnlockedShown;

  /// Makes the next (1) or previous (-1) member of the roster current, going round; the first when none of them is.
  void StepCurrentCharacter(int step);

  UtilityLoadout& GetCurrentUtilityLoadout();
  UtilityLoadout& GetSecondUtilityLoadout();
  void ClearCurrents() { currentUtilityLoadout = secondUtilityLoadout = -1; }

  EPDifferenceTypeInfo GetEPDifference(int beforeEP, int afterEP) const;
  static std::string ShortenPriceDisplay(int64_t price);
  static std::string ShortenEPDisplay(int ep);

  void SetCurrentCharacter(CharacterPtr character) { currentCharacter = std::move(character); }
  const LocationInfo* GetCurrentLocation() const { return currentLocation; }
  void SetCurrentLocation(const LocationInfo* location) { currentLocation = location; }
  void SetSecondUtilityLoadout(int index) { secondUtilityLoadout = index; }
  bool CanEnterANewMenu() const { return canEnterANewMenu; }
  void SetSaveFileStatus(bool isOpen) { inASaveFile = isOpen; }

 private:
  void OnFrame() override;
  Routine ReturnToOverview();
};

}  // namespace qm
