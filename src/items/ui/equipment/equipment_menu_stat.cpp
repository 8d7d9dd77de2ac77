/*
 * Fills the lines used for both stats and skills. ListSkills takes lines from the pool and passes
 * the texts and bar fill to UpdateStat, which EquipmentMenu also calls directly for stats.
 * UpdateStat sets every part of a line, so a reused line keeps nothing from its last use.
 */
#include "items/ui/equipment/equipment_menu_stat.h"

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ids/skill_ids.h"
#include "characters/ui/stat_texts.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/row_pool.h"

namespace qm {

void EquipmentMenuStat::ListSkills(RowPool<EquipmentMenuStat>& lines, const Character& member) {
  lines.Clear();
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) {
    const std::string& id = skill->skillID;
    const std::string level = std::to_string(member.GetSkillLevel(id));
    // The kLevel entry shows its bare number, as in "12", where other skills read "Lv 12".
    lines.Next().UpdateStat(skill->GetName(), id == SkillId::kLevel ? level : Concat("Lv ", level),
                            GetExpBarFill(member.GetSkillExp(id), member.GetSkillExpNeeded(id)));
  }
}

void EquipmentMenuStat::Bind(Binder& bind) {
  bind.Field("stripe", stripe_);
  bind.Field("statNameText", statNameText_);
  bind.Field("statAmountText", statAmountText_);
  bind.Field("expBar", expBar_);
}

void EquipmentMenuStat::UpdateStat(std::string_view statName, std::string_view statAmountString, float expBarFillAmount,
                                   bool iscapped) {
  // Lines at even positions 0, 2, 4 get a stripe, but a line without a name stays plain.
  stripe_->SetActive(!statName.empty() && Owner().SiblingIndex() % 2 == 0);
  statNameText_->SetText(std::string(statName));
  statAmountText_->SetText(Concat(statAmountString, iscapped ? StatDatabase::CappedStatIndicator : ""));
  expBar_->SetFill(expBarFillAmount);
}

}  // namespace qm
