/*
 * Fills the widgets of the shrine screen: the button for each god, the bars for its stat upgrades,
 * the plus upgrade button and the ability page. Each takes a GodInfo in its update method and
 * reads the rest from GodsManager, so they must be updated again after points or levels change.
 * Buttons and bars keep pointers to the definitions they were given, which must outlive them.
 * Spending is only requested here; the shrine menu carries it out.
 */
#include "guild/gods/ui/shrines/god_shrine_widgets.h"

#include "characters/definitions/stat_info.h"
#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/gods/ui/shrines/gods_shrine_menu.h"
#include "items/item_info.h"
#include "items/ui/materials/cost_row.h"
#include "save/save_file.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

// The sign comes from the upgrade and not from the amount, so a stat that is lowered still has a
// positive amount. A share of 0.0625 reads as +6.25%, and a plain 12 as +12.
std::string DescribeBlessingAmount(const GodStatUpgrade& upgrade, float amount) {
  const bool isShare = upgrade.stat->statDisplayType == StatDisplayType::Percent;
  return (upgrade.negativeStat ? "-" : "+") +
         (isShare ? FormatNumber(amount * 100, "0.####") + "%" : FormatNumber(amount, "0.###"));
}

std::string DescribeBlessing(const GodStatUpgrade& upgrade, float amount) {
  // The size tag enlarges only the amount, not the stat's name.
  return fmt::format("<size=24>{}</size> {}", DescribeBlessingAmount(upgrade, amount), upgrade.stat->GetName());
}

void GodShrineButton::Bind(Binder& bind) {
  bind.Field("nameText", nameText_);
  bind.Field("levelText", levelText_);
  bind.Field("plusUpgradeText", plusUpgradeText_);
  bind.Field("shrinePointsText", shrinePointsText_);
  bind.Own(buttonImage_);
  bind.Field("iconImage", iconImage_);
  bind.Field("expBar", expBar_);
  bind.Field("expBarColor", expBarColor_);
  // Uses the god from the last update, so UpdateButton must have run before the pointer can reach
  // the button.
  bind.Handler("OnButtonOver", [this] { TooltipMenu::Instance->DisplayGodTooltip(*godInfoOnButton_); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void GodShrineButton::UpdateButton(const GodInfo& godInfo) {
  GodsManager& gods = *GodsManager::Instance;
  const std::string& id = godInfo.godID;
  const int plus = gods.GetGodPlusUpgrade(id);
  // Can be negative when more is spent than the level allows; the text below then stays empty, as
  // it does for zero.
  const int points = gods.GetUnusedUpgradePointsOfGod(id);
  godInfoOnButton_ = &godInfo;
  nameText_->SetText(godInfo.GetDisplayName());
  levelText_->SetText(fmt::format("Lv {}", gods.GetGodLevel(id)));
  // Empty text is set on purpose, so nothing remains from a god shown on this button before.
  plusUpgradeText_->SetText(plus > 0 ? fmt::format("+{}", plus) : "");
  shrinePointsText_->SetText(points > 0 ? fmt::format("({})", points) : "");
  iconImage_->SetSprite(godInfo.iconLong);
  iconImage_->SetColor(godInfo.mainColor);
  expBar_->SetFill(static_cast<float>(gods.GetCurrentGodExp(id)) / static_cast<float>(gods.GetGodExpNeeded(id)));
  // The colour marks the top level, where experience no longer buys levels.
  expBar_->SetColor(gods.IsGodAtMax(id) ? TextColor::Yellow() : expBarColor_);
}

void GodShrineButton::SetAsSelected() { buttonImage_->SetColor(ButtonColor::Green()); }

void GodShrineButton::SetAsDeselected() { buttonImage_->SetColor(ButtonColor::Blue()); }

void GodShrineUpgradeBar::Bind(Binder& bind) {
  // Set in the scene for each bar; it picks which of the god's upgrades the bar shows, so it must
  // be an index within statUpgrades.
  bind.Field("upgradeNumber", upgradeNumber);
  bind.Field("upgradeAmountText", upgradeAmountText_);
  bind.Field("statUpgradeText", statUpgradeText_);
  bind.Field("upgradeBarImage", upgradeBarImage_);
  bind.Field("upgradeButtonImage1", upgradeButtonImage1_);
  bind.Field("upgradeButtonImage2", upgradeButtonImage2_);
  bind.Handler("ButtonUpgrade", &GodShrineUpgradeBar::ButtonUpgrade);
}

void GodShrineUpgradeBar::UpdateBar(const GodInfo& godInfo) {
  GodsManager& gods = *GodsManager::Instance;
  Show();
  // Both pointers are set before anything else is drawn, because Points and CanUpgradeBy read
  // through them.
  god_ = &godInfo;
  upgrade_ = &godInfo.statUpgrades.at(upgradeNumber);
  // The bar measures points against the limit for one upgrade: 100 of 250 fill it to 0.4.
  upgradeBarImage_->SetFill(static_cast<float>(Points()) / static_cast<float>(gods.GetMaxPointsForUpgrades()));
  upgradeAmountText_->SetText(fmt::format("Lv {}", Points()));
  statUpgradeText_->SetText(
      DescribeBlessing(*upgrade_, gods.GetTotalBaseUpgradedStat(godInfo.godID, upgrade_->stat->statID)));
  // The two buttons are coloured for steps of 1 and 10, so one can be allowed while the other is
  // not.
  upgradeButtonImage1_->SetColor(ButtonColor::Allowed(CanUpgradeBy(1)));
  upgradeButtonImage2_->SetColor(ButtonColor::Allowed(CanUpgradeBy(10)));
}

int GodShrineUpgradeBar::Points() const {
  return GodsManager::Instance->GetPointsSpentOnUpgrade(god_->godID, upgrade_->stat->statID);
}

// Both the upgrade's limit and the god's unused points must allow the whole amount; nothing is
// spent in part. At 245 of 250, a step of 10 is refused even with plenty of points left, while a
// step of 1 goes through.
bool GodShrineUpgradeBar::CanUpgradeBy(int amount) const {
  GodsManager& gods = *GodsManager::Instance;
  return Points() + amount <= gods.GetMaxPointsForUpgrades() && gods.GetUnusedUpgradePointsOfGod(god_->godID) >= amount;
}

void GodShrineUpgradeBar::ButtonUpgrade(int upgradeAmount) {
  // Tested again on the press, because the colour does not stop a click and GodsManager spends
  // points without checking limits.
  if (CanUpgradeBy(upgradeAmount)) MenuManager::Instance->godsShrineMenu->ButtonUpgrade(*upgrade_->stat, upgradeAmount);
}

void GodPlusUpgradeButton::Bind(Binder& bind) {
  bind.Field("plusUpgradeButtonImage", plusUpgradeButtonImage_);
  bind.Field("plusUpgradeButtonText", plusUpgradeButtonText_);
  bind.Field("costs", costs_);
}

void GodPlusUpgradeButton::UpdateButton(const GodInfo& godInfo) {
  const GodPlusUpgradeCost* cost = godInfo.GetCurrentPlusUpgradeCost();
  // Without a cost there is no further step to offer, so the button hides. It is set in both
  // directions, and returns for a god that still has one.
  SetActive(cost != nullptr);
  if (!cost) return;
  // Names the level that would be reached: at a plus of 2 it reads +3, which replaces the +1 in
  // the localized text.
  const std::string nextPlus = fmt::format("+{}", GodsManager::Instance->GetGodPlusUpgrade(godInfo.godID) + 1);
  plusUpgradeButtonText_->SetText(Localize("GodShrinesMenuPlusOneThisGodShrine", {{"+1", nextPlus}}));
  plusUpgradeButtonImage_->SetColor(ButtonColor::Allowed(godInfo.CanAffordPlusUpgradeCosts()));
  costs_->ShowMaterial(0, cost->material, cost->materialAmount);
  costs_->ShowCurrency(cost->currencyCost, MenuManager::Instance->currencyColor);
}

void GodAbilityPage::Bind(Binder& bind) {
  bind.Field("godAbilityIconImage", godAbilityIconImage_);
  bind.Field("godAbilityNameText", godAbilityNameText_);
  bind.Field("godAbilityDescriptionText", godAbilityDescriptionText_);
  bind.Field("godAbilityDelayText", godAbilityDelayText_);
  bind.Field("godAbilityBonusText", godAbilityBonusText_);
}

// Reads the god's ability without a test for null, so a god shown here must have one.
void GodAbilityPage::UpdatePage(const GodInfo& godInfo) {
  GodsManager& gods = *GodsManager::Instance;
  const GodAbilityInfo& ability = *godInfo.godAbility;
  godAbilityIconImage_->SetSprite(ability.abilityIcon);
  godAbilityNameText_->SetText(Utf8::Uppercased(ability.GetName()));
  godAbilityDescriptionText_->SetText(ability.GetDescription());

  // The same rule that decides about equipping picks the text: a locked ability names the level it
  // requires, and an open one its delay and how to gain favour.
  const bool isUnlocked = gods.CanEquipGodAbility(ability.abilityID);
  // The icon gains one charge per second of unpaused battle time, so the charge needed can be
  // shown as seconds. At level 0 that is 2000.
  const std::string charge = std::to_string(gods.GetGodAbilityMaxPower(godInfo.godID));
  godAbilityDelayText_->SetColor(isUnlocked ? TextColor::LightBlue() : TextColor::Red());
  godAbilityDelayText_->SetText(isUnlocked
                                    ? fmt::format("{}\n{}\n{}\n{}", Localize("DescriptionMenuAbilityInfoDelay"),
                                                  Localize("DescriptionMenuAbilityInfoDelaySeconds", {{"x", charge}}),
                                                  Localize("GodSpeedUpAbilityDelay"), godInfo.GetHowToGainFavor())
                                    : fmt::format("{}\n{} Lv {}", Localize("DescriptionMenuAbilityInfoRequires"),
                                                  godInfo.GetDisplayName(), gods.GodAbilityLevelRequirement));

  const bool hasBonus = gods.GetGodAbilityBonus(godInfo.godID) > 1;
  godAbilityBonusText_->SetText(hasBonus ? Localize("GodShrinesMenuGodAbilityBonus") + "\n<size=30>" +
                                               gods.GetGodAbilityBonusString(godInfo.godID)
                                         : "");
}

}  // namespace qm
