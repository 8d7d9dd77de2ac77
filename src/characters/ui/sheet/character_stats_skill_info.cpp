/*
 * Fills one skill row from a skill definition and a member, and remembers the definition so that a
 * later press can open its description. UpdateSkillInfo sets each label, image, glow and pip
 * afresh, so a row can pass from one skill to another without leftovers. It has to run before
 * ShowDescription, which follows the stored pointer without a null check.
 */
#include "characters/ui/sheet/character_stats_skill_info.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "characters/ids/skill_ids.h"
#include "characters/ui/stat_texts.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "screens/description/description_menu.h"

namespace qm {

void CharacterStatsSkillInfo::Bind(Binder& bind) {
  bind.Field("skillNameText", skillNameText_);
  bind.Field("skillExpNextText", skillExpNextText_);
  bind.Field("skillExpRateNumberText", skillExpRateNumberText_);
  bind.Field("skillIconImage", skillIconImage_);
  bind.Field("skillExpBar", skillExpBar_);
  bind.Field("buttonGlowNotification", buttonGlowNotification_);
  bind.Field("pip", ascensionPips_);
  bind.Field("defaultBarColor", defaultBarColor_);
  bind.Field("maxedBarColor", maxedBarColor_);
  bind.Field("lockedSprite", lockedSprite_);
  bind.Handler("ShowDescription", &CharacterStatsSkillInfo::ShowDescription);
}

void CharacterStatsSkillInfo::UpdateSkillInfo(const SkillInfo& skillInfo, const Character& member, bool showExpRate) {
  // Only the address is kept, so the definition has to outlive the row's use of it.
  skillInfo_ = &skillInfo;
  const std::string& id = skillInfo.skillID;
  const bool isOverall = id == SkillId::kLevel;
  const int level = member.GetSkillLevel(id);
  // A level above the maximum counts as maxed too.
  const bool isMaxed = level >= skillInfo.maxLevel;
  const int exp = member.GetSkillExp(id);
  const int expNeeded = member.GetSkillExpNeeded(id);

  skillNameText_->SetText(Concat(skillInfo.GetName(), isOverall ? "  " : " Lv ", std::to_string(level)));
  skillIconImage_->SetSprite(member.IsSkillLocked(id) ? lockedSprite_ : skillInfo.skillIcon);
  // A maxed skill shows a full bar whatever its experience; otherwise 30 of 120 fills a quarter.
  skillExpBar_->SetFill(isMaxed ? 1 : GetExpBarFill(exp, expNeeded));
  skillExpBar_->SetColor(isMaxed ? maxedBarColor_ : defaultBarColor_);
  skillExpNextText_->SetActive(!showExpRate && !isMaxed);
  skillExpNextText_->SetText(std::to_string(expNeeded - exp));
  // Zero hides the rate label, so the plain mode and a race without a bonus for this skill end up
  // looking the same.
  ShowExpRate(showExpRate ? member.Race().GetExpRateBonus(id) : 0);
  buttonGlowNotification_->SetActive(!isOverall && member.CanAscendSkill(id));
  // With two ascensions, pips 0 and 1 light up and the rest go dark. A count beyond the number of
  // pips lights them all.
  for (int pip = 0; pip < Count(ascensionPips_); ++pip) {
    ascensionPips_[pip]->SetActive(pip < member.GetSkillAscendCount(id));
  }
}

void CharacterStatsSkillInfo::ShowExpRate(float expBonus) {
  skillExpRateNumberText_->SetActive(expBonus != 0);
  // The bonus is a fraction: 0.25 reads as +25%, while -0.1 brings its own minus sign and reads as
  // -10%.
  skillExpRateNumberText_->SetText(Concat(Localize("CharacterCreationMenuExpRate"), expBonus > 0 ? " +" : " ",
                                          FormatNumber(expBonus * 100, "0"), "%"));
  skillExpRateNumberText_->SetColor(expBonus > 0 ? TextColor::Green() : TextColor::Red());
}

void CharacterStatsSkillInfo::ShowDescription() {
  MenuManager::Instance->descriptionMenu->DisplaySkillDescription(*skillInfo_);
}

}  // namespace qm
