/*
 * Runs the shrine screen, where one god is selected by number and its points, statue and bonuses
 * are shown and changed. Selecting a god moves the camera, opens the upgrade page and redraws
 * everything through UpdateMenu. The actions that spend or give back something change the save or
 * GodsManager first and call UpdateMenu afterwards, so the widgets read the new state. The world
 * statues are redrawn separately by UpdateGodShrines. The favours page shares the screen with the
 * upgrade page, and EnableScreen switches between them.
 */
#include "guild/gods/ui/shrines/gods_shrine_menu.h"

#include "characters/definitions/stat_info.h"
#include "characters/ui/portraits/change_character_menu.h"
#include "characters/ui/portraits/character_display_panel.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/currency_panel.h"
#include "frame/ui/pager.h"
#include "frame/ui/tab_row.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/god_shrine_widgets.h"
#include "guild/gods/ui/shrines/god_shrine_world_object.h"
#include "guild/gods/ui/shrines/god_shrines_favor_button.h"
#include "guild/guild_manager.h"
#include "guild/ids/tutorial_ids.h"
#include "guild/town/ui/camera_controller.h"
#include "items/item_info.h"
#include "save/save_file.h"
#include "screens/description/description_menu.h"
#include "screens/story/tutorial_manager.h"

namespace qm {

void GodsShrineMenu::Bind(Binder& bind) {
  bind.Field("godShrineWorldObjects", godShrineWorldObjects_);
  bind.Field("godShrineButtons", godShrineButtons_);
  bind.Field("upgradeBars", upgradeBars_);
  bind.Field("favorButtons", favorButtons_);
  bind.Field("pointsLeftText", pointsLeftText_);
  bind.Field("ascendancyStatBonusesText", ascendancyStatBonusesText_);
  bind.Field("resetPointsCostText", resetPointsCostText_);
  bind.Field("bonusesMultiplierText", bonusesMultiplierText_);
  bind.Field("resetPointsButton", resetPointsButton_);
  bind.Field("mainGodFavorButtonImage", mainGodFavorButtonImage_);
  bind.Field("tabs", tabs_);
  bind.Field("plusUpgradeButton", plusUpgradeButton_);
  bind.Field("godAbilityInfoScreen", godAbilityInfoScreen_);
  bind.Field("godUpgradeInfoScreen", godUpgradeInfoScreen_);
  bind.Field("godUpgradeScreen", godUpgradeScreen_);
  bind.Field("godFavorScreen", godFavorScreen_);
  bind.Field("characterDisplayPanel", characterDisplayPanel_);
  bind.Handler("SelectGodShrine", &GodsShrineMenu::SelectGodShrine);
  bind.Handler<int>("StepGod", [this](int step) {
    // The step is bounded by the number of buttons because SelectGodShrine uses the result as an
    // index into them.
    SelectGodShrine(Pager::Wrap(currentGodShrineNumber_, step, Count(godShrineButtons_)));
  });
  bind.Handler("ButtonFavors", &GodsShrineMenu::ButtonFavors);
  bind.Handler("ButtonGoToUpgradeInfo", &GodsShrineMenu::ButtonGoToUpgradeInfo);
  bind.Handler("ButtonGoToAbilityInfo", &GodsShrineMenu::ButtonGoToAbilityInfo);
  bind.Handler("ButtonResetPoints", &GodsShrineMenu::ButtonResetPoints);
  bind.Handler("ButtonPlusUpgrade", &GodsShrineMenu::ButtonPlusUpgrade);
  bind.Handler("ButtonGetAscendancyInfo", &GodsShrineMenu::ButtonGetAscendancyInfo);
  bind.Handler("ButtonChangeCharacter", &GodsShrineMenu::ButtonChangeCharacter);
  bind.Handler("ButtonNextCharacter", &GodsShrineMenu::ButtonNextCharacter);
  bind.Handler("ButtonBackCharacter", &GodsShrineMenu::ButtonBackCharacter);
}

// The character picker reports its choice through this signal, which can also fire while the
// shrines are closed; the IsShown test skips the redraw then.
void GodsShrineMenu::OnWake() {
  MenuManager::Instance->changeCharacterMenu->memberPicked.Connect(*this, [this] {
    if (IsShown()) UpdateMenu();
  });
}

// Reopens on the god selected last, since the number outlives hiding the menu, but always on the
// upgrade info tab. The roster must not be empty, because at(0) would throw.
void GodsShrineMenu::TurnOnMenu() {
  MainMenu::TurnOnMenu();
  Show();
  SelectGodShrine(currentGodShrineNumber_);
  ButtonGoToUpgradeInfo();
  // The favours page, the only one with the header, draws it again when it is opened.
  MenuManager::Instance->SetCurrentCharacter(SaveFile::Instance->characterRoster.at(0));
  // SelectGodShrine has already redrawn the widgets through UpdateMenu, but that leaves the
  // statues out.
  UpdateGodShrines();
  TutorialManager::Instance->StartTutorial(TutorialId::kTutGodShrines);
}

// The selected number indexes the god database, the buttons and the world statues alike, so the
// three lists must keep the same order. A number outside the database throws.
const GodInfo& GodsShrineMenu::SelectedGod() const {
  return *GodsManager::Instance->godDatabaseList.at(currentGodShrineNumber_);
}

void GodsShrineMenu::UpdateMenu() {
  // This is the order of the buttons on the page, not that of the enum: the first button gets
  // IncreaseMonsterStrength. There must be at least three favour buttons, or at() throws.
  constexpr GodShrinesFavor kFavors[] = {GodShrinesFavor::IncreaseMonsterStrength, GodShrinesFavor::GainBeastiaryKills,
                                         GodShrinesFavor::ChangeRace};
  const GodInfo& god = SelectedGod();
  for (int shrine = 0; shrine < Count(godShrineButtons_); ++shrine) {
    godShrineButtons_[shrine]->UpdateButton(*GodsManager::Instance->godDatabaseList.at(shrine));
  }
  for (const auto& bar : upgradeBars_)
    HasIndex(god.statUpgrades, bar->upgradeNumber) ? bar->UpdateBar(god) : bar->TurnOffBar();
  ShowPoints(god);
  ShowBonuses(god);
  plusUpgradeButton_->UpdateButton(god);
  godAbilityInfoScreen_->UpdatePage(god);
  for (int favor = 0; favor < Count(kFavors); ++favor) favorButtons_.at(favor)->UpdateButton(kFavors[favor]);
  // Whatever was just bought or given up here counts at once, in the header and for the next party to set out.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();
  // The panel comes after the stats update so that it reads the recalculated character.
  characterDisplayPanel_->UpdatePanel(MenuManager::Instance->currentCharacter);
  MenuManager::Instance->currencyPanel->UpdatePanel();
}

void GodsShrineMenu::ShowPoints(const GodInfo& god) {
  const int64_t price = ResetShrinePointsCost();
  resetPointsCostText_->SetText(std::to_string(price));
  resetPointsButton_->SetColor(ButtonColor::Allowed(SaveFile::Instance->inventory.HasEnoughCurrency(price)));
  const std::string points =
      fmt::format("<size=30>{}</size>", GodsManager::Instance->GetUnusedUpgradePointsOfGod(god.godID));
  pointsLeftText_->SetText(Localize("GodShrinesMenuShrinePointsLeft", {{"x", points}}));
}

void GodsShrineMenu::ShowBonuses(const GodInfo& god) {
  GodsManager& gods = *GodsManager::Instance;
  std::string lines;
  for (const GodStatUpgrade& upgrade : god.statUpgrades) {
    const float amount = gods.GetTotalPerAscendancyStatBonus(god.godID, upgrade.stat->statID);
    // Stats without a bonus are left out, so a god that gives none yet leaves the text empty.
    if (amount != 0) lines += DescribeBlessing(upgrade, amount) + "\n";
  }
  ascendancyStatBonusesText_->SetText(lines);
  bonusesMultiplierText_->SetText(Localize("GodShrinesMenuBonusesMultiplier") + "\nx" +
                                  FormatNumber(gods.GetGodBonusesMultiplier(god.godID)));
}

// Kept apart from UpdateMenu, and called when the menu opens and after a plus upgrade, which is
// what changes glow, sparkle and pedestal.
void GodsShrineMenu::UpdateGodShrines() {
  for (int shrine = 0; shrine < Count(godShrineWorldObjects_); ++shrine) {
    godShrineWorldObjects_[shrine]->UpdateShrine(*GodsManager::Instance->godDatabaseList.at(shrine));
  }
}

void GodsShrineMenu::SelectGodShrine(int number) {
  // The number is stored first because UpdateMenu, at the end, finds the god through it.
  currentGodShrineNumber_ = number;
  DeselectAllGodShrineButtons();
  godShrineButtons_.at(number)->SetAsSelected();
  CameraController::Instance->ViewGodShrine(number);
  // Leaves the favours page if it was open. Screen 1 does not clear the button highlight, so the
  // selection made above stays visible.
  EnableScreen(1);
  UpdateMenu();
}

void GodsShrineMenu::DeselectAllGodShrineButtons() {
  for (const auto& button : godShrineButtons_) button->SetAsDeselected();
}

void GodsShrineMenu::EnableScreen(int screen) {
  // Other numbers are ignored and leave the present page as it is. Screens 0 and 1 have the same
  // effect here; ShowTab chooses between the info tabs.
  if (screen < 0 || screen > 2) return;
  const bool isFavors = screen == 2;
  godUpgradeScreen_->SetActive(!isFavors);
  godFavorScreen_->SetActive(isFavors);
  mainGodFavorButtonImage_->SetColor(ButtonColor::Selected(isFavors));
  // Only the highlight goes; the selected number stays, so SelectedGod still answers while the
  // favours are open.
  if (isFavors) DeselectAllGodShrineButtons();
}

void GodsShrineMenu::ButtonFavors() {
  EnableScreen(2);
  UpdateMenu();
}

void GodsShrineMenu::ShowTab(int tab) {
  tabs_->Select(tab);
  godUpgradeInfoScreen_->SetActive(tab == 0);
  godAbilityInfoScreen_->SetActive(tab == 1);
}

// The points go to the selected god, whichever bar asked, and the closing UpdateMenu brings the
// points left, the bars and the members' stats up to date.
void GodsShrineMenu::ButtonUpgrade(const StatInfo& statInfo, int amount) {
  GodsManager::Instance->PutPointsIntoStatUpgrade(SelectedGod().godID, statInfo.statID, amount);
  godShrineWorldObjects_.at(currentGodShrineNumber_)->PlayUpgradeEffect();
  AudioManager::Instance->PlaySound(SoundId::kGodShrineStatUpgrade);
  UpdateMenu();
}

// Grows with the points spent on the selected god: 12 points cost 250 * 12 = 3000, and none cost
// 0. The 64-bit constant makes the multiplication 64-bit as well.
int64_t GodsShrineMenu::ResetShrinePointsCost() const {
  constexpr int64_t kPricePerPoint = 250;
  return kPricePerPoint * GodsManager::Instance->GetTotalPointsSpentOnUpgrades(SelectedGod().godID);
}

void GodsShrineMenu::ButtonResetPoints() {
  Inventory& inventory = SaveFile::Instance->inventory;
  // The price has to be read before the reset, since it is worked out from the spent points that
  // the reset gives back.
  const int64_t price = ResetShrinePointsCost();
  // A price of 0 means that nothing is spent, so there is nothing to reset.
  if (price <= 0 || !inventory.HasEnoughCurrency(price)) return;
  GodsManager::Instance->ResetUpgradePoints(SelectedGod().godID);
  inventory.ChangeCurrencyAmount(-price);
  AudioManager::Instance->PlaySound(SoundId::kGodShrineStatReset);
  UpdateMenu();
}

void GodsShrineMenu::ButtonPlusUpgrade() {
  const GodInfo& god = SelectedGod();
  const GodPlusUpgradeCost* cost = god.GetCurrentPlusUpgradeCost();
  // A null cost means that there is no further step to buy; it is tested first because the lines
  // below read through the pointer.
  if (!cost || !god.CanAffordPlusUpgradeCosts()) return Log::Info("cant afford god upgrade");
  Inventory& inventory = SaveFile::Instance->inventory;
  // The material and currency of the present step are taken before the level rises, as the cost is
  // looked up for the current level.
  inventory.RemoveFromMaterialsInventory(cost->material->itemID, cost->materialAmount);
  inventory.ChangeCurrencyAmount(-cost->currencyCost);
  GodsManager::Instance->AddGodPlusUpgrade(god.godID);
  godShrineWorldObjects_.at(currentGodShrineNumber_)->PlayPlusUpgradeEffect();
  AudioManager::Instance->PlaySound(SoundId::kGodShrinePlusUpgrade);
  UpdateMenu();
  // The statue needs its own redraw to show the new level, for example the glow that starts when
  // 11 becomes 12.
  UpdateGodShrines();
}

void GodsShrineMenu::ButtonGetAscendancyInfo() {
  MenuManager::Instance->descriptionMenu->ShowAscendancyDescription(*MenuManager::Instance->currentCharacter);
}

// Only opens the picker; the choice comes back through the signal connected in OnWake.
void GodsShrineMenu::ButtonChangeCharacter() { MenuManager::Instance->changeCharacterMenu->TurnOnMenu(); }

void GodsShrineMenu::StepCharacter(int step) {
  MenuManager::Instance->StepCurrentCharacter(step);
  UpdateMenu();
}

}  // namespace qm
