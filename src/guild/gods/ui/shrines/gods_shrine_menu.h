/*
 * Declares the shrine menu, which joins the god buttons, upgrade bars, favour buttons and world
 * statues into one screen. The public button methods are the actions a player can take, and the
 * private helpers work out prices and fill in texts. A single stored number says which god they
 * all refer to.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "frame/main_menu.h"

namespace qm {

class CharacterDisplayPanel;
class GodAbilityPage;
class GodPlusUpgradeButton;
class GodShrineButton;
class GodShrineUpgradeBar;
class GodShrineWorldObject;
class GodShrinesFavorButton;
class Image;
class Label;
class TabRow;
struct GodInfo;
struct StatInfo;

/// The shrines: where a god's points are spent, statues raised and favours asked.
class GodsShrineMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  // Only hides the menu, so the selected god is kept for the next opening.
  void TurnOffMenu() { Hide(); }
  // Redraws the widgets and recalculates all guild members' stats; the statues need
  // UpdateGodShrines.
  void UpdateMenu();
  void UpdateGodShrines();

  void SelectGodShrine(int number);
  void DeselectAllGodShrineButtons();
  /// 0 and 1 are the selected god's upgrades, 2 the favours.
  void EnableScreen(int screen);
  void ButtonFavors();
  void ButtonGoToUpgradeInfo() { ShowTab(0); }
  void ButtonGoToAbilityInfo() { ShowTab(1); }

  void ButtonUpgrade(const StatInfo& statInfo, int amount);
  void ButtonResetPoints();
  void ButtonPlusUpgrade();

  void ButtonGetAscendancyInfo();
  void ButtonChangeCharacter();
  void ButtonNextCharacter() { StepCharacter(1); }
  void ButtonBackCharacter() { StepCharacter(-1); }

 private:
  void OnWake() override;

  const GodInfo& SelectedGod() const;
  int64_t ResetShrinePointsCost() const;
  void ShowPoints(const GodInfo& god);
  void ShowBonuses(const GodInfo& god);
  void ShowTab(int tab);
  void StepCharacter(int step);

  // Statues and buttons are matched to gods by position in GodsManager's database list.
  std::vector<Ref<GodShrineWorldObject>> godShrineWorldObjects_;
  std::vector<Ref<GodShrineButton>> godShrineButtons_;
  std::vector<Ref<GodShrineUpgradeBar>> upgradeBars_;
  std::vector<Ref<GodShrinesFavorButton>> favorButtons_;
  Ref<Label> pointsLeftText_;
  Ref<Label> ascendancyStatBonusesText_;
  Ref<Label> resetPointsCostText_;
  Ref<Label> bonusesMultiplierText_;
  Ref<Image> resetPointsButton_;
  Ref<Image> mainGodFavorButtonImage_;
  Ref<TabRow> tabs_;
  Ref<GodPlusUpgradeButton> plusUpgradeButton_;
  Ref<GodAbilityPage> godAbilityInfoScreen_;
  Ref<Object> godUpgradeInfoScreen_;
  Ref<Object> godUpgradeScreen_;
  Ref<Object> godFavorScreen_;
  Ref<CharacterDisplayPanel> characterDisplayPanel_;
  // Index of the selected god, starting with the first; it is kept while the favours page is open.
  int currentGodShrineNumber_ = 0;
};

}  // namespace qm
