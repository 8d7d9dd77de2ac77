/*
 * Fills and runs the two kinds of button on the training screen. SkillTrainingMenu hands in the
 * data on each refresh: a skill with a member through UpdateSkillInfo, or an offer with its price
 * through UpdateButton. Presses travel back to the menu through MenuManager, as SelectSkillToTrain
 * or ButtonUpgrade, and both end in another refresh. The upgrade button takes payment from the
 * save file's inventory itself before it calls the menu, which grants the levels without looking
 * at the price.
 */
#include "guild/ui/training/skill_training_buttons.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "guild/training_offer.h"
#include "guild/ui/training/skill_training_menu.h"
#include "items/ids/item_ids.h"
#include "items/item_database.h"
#include "items/ui/materials/cost_row.h"
#include "save/save_file.h"

namespace qm {

void SkillTrainingSkillButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("skillIconImage", skillIconImage_);
  bind.Field("skillExpBar", skillExpBar_);
  bind.Field("skillNameText", skillNameText_);
  bind.Field("levelUpsText", levelUpsText_);
  bind.Field("skillExpRateNumberText", skillExpRateNumberText_);
  bind.Field("skillExpRateTitleText", skillExpRateTitleText_);
  bind.Field("defaultBarColor", defaultBarColor_);
  bind.Field("maxedBarColor", maxedBarColor_);
  // skillInfo_ is null until UpdateSkillInfo has run, so a button must be filled before it can be
  // pressed.
  bind.Handler("ButtonPress", [this] { MenuManager::Instance->skillTrainingMenu->SelectSkillToTrain(*skillInfo_); });
}

void SkillTrainingSkillButton::UpdateSkillInfo(const SkillInfo& skillInfo, const Character& member) {
  skillInfo_ = &skillInfo;
  const std::string& id = skillInfo.skillID;
  const int level = member.GetSkillLevel(id);
  // Each refresh starts from a plain blue button; the menu adds the yellow or green mark and the
  // level-ups after this call.
  SetColor(ButtonColor::Blue());
  skillIconImage_->SetSprite(skillInfo.skillIcon);
  skillNameText_->SetText(
      Localize("CharacterCreationMenuSkillLevel", {{"x1", skillInfo.GetName()}, {"x2", FormatNumber(level, "0")}}));

  const bool isMaxed = level >= skillInfo.maxLevel;
  // At least 1, so the division below can't be by zero; 30 points of 120 needed fill a quarter of
  // the bar.
  const auto needed = static_cast<float>(std::max(1, member.GetSkillExpNeeded(id)));
  skillExpBar_->SetFill(isMaxed ? 1 : static_cast<float>(member.GetSkillExp(id)) / needed);
  skillExpBar_->SetColor(isMaxed ? maxedBarColor_ : defaultBarColor_);

  const float bonus = member.Race().GetExpRateBonus(id);
  levelUpsText_->Hide();
  // A bonus of 0.15 reads +15% in green; zero reads 0% with no plus sign.
  skillExpRateNumberText_->SetText(Concat(bonus > 0 ? "+" : "", FormatNumber(bonus * 100, "0"), "%"));
  for (const Ref<Label>& label : {skillExpRateNumberText_, skillExpRateTitleText_}) {
    label->Show();
    label->SetColor(bonus > 0 ? TextColor::Green() : TextColor::Covered(bonus == 0));
  }
}

void SkillTrainingSkillButton::ShowLevelUps(int levelUps) {
  skillExpRateNumberText_->Hide();
  skillExpRateTitleText_->Hide();
  levelUpsText_->Show();
  // No gain leaves the text blank, but the rate stays hidden until the next UpdateSkillInfo shows
  // it again.
  levelUpsText_->SetText(levelUps == 0 ? "" : "+" + FormatNumber(levelUps, "0"));
}

void SkillTrainingSkillButton::SetColor(const Color& color) { buttonImage_->SetColor(color); }

void SkillTrainingUpgradeButton::Bind(Binder& bind) {
  bind.Field("buy", buttonImage_);
  bind.Field("skillNameText", skillNameText_);
  bind.Field("extraSkillUpChanceText", extraSkillUpChanceText_);
  bind.Field("costs", costs_);
  bind.Handler("Buy", &SkillTrainingUpgradeButton::ButtonPress);
}

void SkillTrainingUpgradeButton::UpdateButton(const TrainingOffer& offer, const TrainingSkillUpgradeCost& cost) {
  // Kept for the press, and set before the colour is chosen, since CanAffordUpgrade reads cost_
  // and not the parameter.
  cost_ = cost;
  extraSkillUpChance_ = offer.extraSkillUpChance;
  // ShowOffers reads this state on the first button to choose its hint.
  SetActive(cost.levels > 0);
  skillNameText_->SetText(Concat(Localize("WordSkill"), "\n+", FormatNumber(cost.levels, "0")));
  extraSkillUpChanceText_->SetText(
      Localize("SkillTrainingMenuExtraSkillChance", {{"x", FormatNumber(extraSkillUpChance_ * 100, "0")}}));

  const auto showMaterial = [this](int slot, std::string_view itemID, int needed) {
    costs_->ShowMaterial(slot, needed > 0 ? ItemDatabase::Instance->GetItemInfo(itemID) : nullptr, needed);
  };
  showMaterial(0, ItemId::kChromaticDust, cost.material1Cost);
  showMaterial(1, ItemId::kGoldenAcorn, cost.material2Cost);
  costs_->ShowCurrency(cost.currencyCost);
  buttonImage_->SetColor(ButtonColor::On(CanAffordUpgrade()));
}

bool SkillTrainingUpgradeButton::CanAffordUpgrade() const {
  const Inventory& inventory = SaveFile::Instance->inventory;
  return inventory.GetTotalAmountOfMaterial(ItemId::kChromaticDust) >= cost_.material1Cost &&
         inventory.GetTotalAmountOfMaterial(ItemId::kGoldenAcorn) >= cost_.material2Cost &&
         inventory.HasEnoughCurrency(cost_.currencyCost);
}

void SkillTrainingUpgradeButton::ButtonPress() {
  // The colour alone doesn't block a press, so the price is checked again against the inventory as
  // it is now.
  if (!CanAffordUpgrade()) return;
  Inventory& inventory = SaveFile::Instance->inventory;
  inventory.RemoveMaterials(ItemId::kChromaticDust, cost_.material1Cost);
  inventory.RemoveMaterials(ItemId::kGoldenAcorn, cost_.material2Cost);
  inventory.ChangeCurrencyAmount(-cost_.currencyCost);
  // Comes last: the refresh inside ButtonUpgrade overwrites cost_ through UpdateButton and judges
  // the offers against what is left after paying.
  MenuManager::Instance->skillTrainingMenu->ButtonUpgrade(cost_.levels, extraSkillUpChance_);
}

}  // namespace qm
