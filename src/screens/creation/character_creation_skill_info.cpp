/*
 * Fills one skill row with an icon, a tinted level and a learning rate bonus, and opens the
 * tooltip and the description of that skill. UpdateSkillInfo stores the skill that the pointer
 * handler and ShowDescription later dereference, so it has to run before the player can reach the
 * row.
 */
#include "screens/creation/character_creation_skill_info.h"

#include "characters/definitions/skill_info.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/text_color.h"
#include "screens/description/description_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void CharacterCreationSkillInfo::Bind(Binder& bind) {
  bind.Field("skillIconImage", skillIconImage_);
  bind.Field("skillNameText", skillNameText_);
  bind.Field("skillExpRateNumberText", skillExpRateNumberText_);
  bind.Field("skillExpRateTitleText", skillExpRateTitleText_);
  bind.Handler("ShowDescription", &CharacterCreationSkillInfo::ShowDescription);
  bind.Handler("PointerEnter", [this] { TooltipMenu::Instance->DisplaySkillTooltip(*skillInfo_); });
  bind.Handler("PointerExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void CharacterCreationSkillInfo::UpdateSkillInfo(const SkillInfo& skillInfo, int currentSkillLevel, float expBonus) {
  // Keeps the address rather than a copy, so the SkillInfo must outlive its use by this row.
  skillInfo_ = &skillInfo;
  skillIconImage_->SetSprite(skillInfo.skillIcon);
  const std::string level = Tinted(currentSkillLevel < 2 ? TextColorId::kPlain : TextColorId::kSkillRaised,
                                   FormatNumber(currentSkillLevel, "0"));
  skillNameText_->SetText(Localize("CharacterCreationMenuSkillLevel", {{"x1", skillInfo.GetName()}, {"x2", level}}));

  // The bonus is a fraction: 0.25 gives "+25%", while -0.1 gives "-10%" with the minus coming from
  // the number itself.
  skillExpRateNumberText_->SetText(Concat(expBonus > 0 ? "+" : "", FormatNumber(expBonus * 100, "0"), "%"));
  for (const Ref<Label>& label : {skillExpRateNumberText_, skillExpRateTitleText_}) {
    // A bonus of zero hides both labels, so the red it would get below is not seen.
    label->SetActive(expBonus != 0);
    label->SetColor(expBonus > 0 ? TextColor::Green() : TextColor::Red());
  }
}

void CharacterCreationSkillInfo::ShowDescription() {
  MenuManager::Instance->descriptionMenu->DisplaySkillDescription(*skillInfo_);
}

}  // namespace qm
