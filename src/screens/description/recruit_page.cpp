/*
 * Fills the tavern's page on a recruit from the recruit and its race. Display is the way in: it
 * sets the face, name and gains per level, hands each skill cell its numbers through
 * UpdateDisplay, and leaves the race's ability and perks to ShowGifts. Nothing of the recruit is
 * kept between calls, so each Display must overwrite or hide whatever the one before it left on
 * the widgets.
 */
#include "screens/description/recruit_page.h"

#include <fmt/format.h>

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ui/portraits/character_face_display.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/tinted_text.h"
#include "frame/ui/text_color.h"
#include "screens/description/description_texts.h"

namespace qm {

void CharacterDescriptionSkillDisplay::Bind(Binder& bind) {
  bind.Own(frame_);
  bind.Field("skillIcon", skillIcon_);
  bind.Field("skillLevelText", skillLevelText_);
  bind.Field("skillLevelBonusText", skillLevelBonusText_);
  bind.Field("bonusExpNumberText", bonusExpNumberText_);
  bind.Field("bonusExpTitleText", bonusExpTitleText_);
  bind.Field("plainColor", plainColor_);
  bind.Field("topColor", topColor_);
}

void CharacterDescriptionSkillDisplay::UpdateDisplay(Sprite skillSprite, bool topSkill, int skillLevel,
                                                     int bonusSkillLevel, float expBonus) {
  frame_->SetColor(topSkill ? topColor_ : plainColor_);
  skillIcon_->SetSprite(skillSprite);
  skillIcon_->SetColor(topSkill ? TextColor::Yellow() : Color::White());
  skillLevelText_->SetText(std::to_string(skillLevel));
  skillLevelText_->SetColor(topSkill ? TextColor::Yellow() : TextColor::Cyan());
  // Both conditions must hold: a top skill with 0 bonus levels gets an empty text and not a "0".
  skillLevelBonusText_->SetText(topSkill && bonusSkillLevel > 0 ? std::to_string(bonusSkillLevel) : "");

  // The bonus is a fraction: 0.25 is shown as "+25%". Only the plus is added here, since a
  // negative number brings its own sign, so -0.1 becomes "-10%".
  bonusExpNumberText_->SetText(
      expBonus == 0 ? "" : fmt::format("{}{}%", expBonus > 0 ? "+" : "", FormatNumber(expBonus * 100, "0")));
  bonusExpTitleText_->SetActive(expBonus != 0);
  // At a bonus of 0 this picks red, which does not show because the number is empty and the title
  // is hidden by then.
  for (const Ref<Label>& label : {bonusExpNumberText_, bonusExpTitleText_}) {
    label->SetColor(expBonus > 0 ? TextColor::Green() : TextColor::Red());
  }
}

void RecruitPage::Bind(Binder& bind) {
  bind.Field("characterDescriptionFaceDisplay", face_);
  bind.Field("characterRaceIcon", raceIcon_);
  bind.Field("characterDescriptionText", nameText_);
  bind.Field("characterDescriptionBonusStatsText", bonusStatsText_);
  bind.Field("characterDescriptionSkills", skills_);
  bind.Field("characterDescriptionPerkIcons", giftIcons_);
  bind.Field("characterDescriptionPerkDescriptions", giftTexts_);
  bind.Field("raceInfoAbilitySkillIcon", abilitySkillIcon_);
}

void RecruitPage::Display(const Character& recruit) {
  const RaceInfo& race = recruit.Race();
  Show();
  face_->GetCharactersFace(recruit);
  raceIcon_->SetSprite(race.raceIcon);
  // The name goes into a string with rich text tags, so it is escaped; otherwise a name holding a
  // tag would be read as markup and could change the look of the line below.
  nameText_->SetText(fmt::format("{}\n<size=75%>{}</size>", EscapeRichText(recruit.characterName),
                                 Tinted(TextColorId::kPlain, race.GetName())));
  bonusStatsText_->SetText(race.DescribeGainsPerLevel());

  const std::vector<const SkillInfo*> best = recruit.GetBestSkills();
  const std::vector<const SkillInfo*>& all = SkillDatabase::Instance->skillDatabaseList;
  // Cells follow the order of the skill database, not the recruit's best skills. Cells past the
  // end of the list are hidden, and the others are switched on again in case an earlier call hid
  // them.
  for (size_t cell = 0; cell < skills_.size(); ++cell) {
    skills_[cell]->SetActive(cell < all.size());
    if (cell >= all.size()) continue;
    const SkillInfo* skill = all[cell];
    // A recruit has no bonus levels yet.
    skills_[cell]->UpdateDisplay(skill->skillIcon, Contains(best, skill), recruit.GetSkillLevel(skill->skillID), 0,
                                 race.GetExpRateBonus(skill->skillID));
  }
  ShowGifts(race);
}

void RecruitPage::ShowGifts(const RaceInfo& race) {
  // Generic in the gift because abilities and perks are different types that share GetName and
  // GetDescription. The place counts through icons and texts alike: 0 is the ability, 1 and 2 the
  // perks, so both lists need three entries or at() throws.
  const auto show = [this](size_t place, Sprite icon, const auto& gift) {
    giftIcons_.at(place)->SetSprite(icon);
    giftTexts_.at(place)->SetText(
        fmt::format("{}\n{}", DescriptionTexts::GetHeading(Utf8::Uppercased(gift.GetName())), gift.GetDescription()));
  };
  // Every people's first ability is the plain attack.
  const AbilityInfo& ability = *race.startingAbilities.at(1).abilityInfo;
  show(0, ability.abilityIcon, ability);
  // An ability may have no skill category. The empty sprite then replaces the icon that the
  // recruit shown before may have left.
  abilitySkillIcon_->SetSprite(ability.skillCategory ? ability.skillCategory->skillIcon : Sprite());
  for (size_t perk = 0; perk < 2; ++perk)
    show(perk + 1, race.startingPerks.at(perk)->perkIcon, *race.startingPerks[perk]);
}

}  // namespace qm
