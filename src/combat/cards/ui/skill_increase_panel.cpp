/*
 * Shows a short-lived panel for a skill gain: Replace clears the holder of older panels for that
 * skill and makes a new one, UpdatePanel fills it in, and OnFrame destroys it when its time is up.
 * UpdatePanel has to follow Replace, because it records the id by which a later Replace finds the
 * panel.
 */
#include "combat/cards/ui/skill_increase_panel.h"

#include "characters/definitions/skill_info.h"
#include "engine/core/time.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qm {
namespace {

constexpr float kSkillPanelSeconds = 4;

}  // namespace

SkillIncreasePanel& SkillIncreasePanel::Replace(const SkillInfo& skill, Object& holder) {
  for (Object* child : holder.LiveChildren()) {
    const SkillIncreasePanel* panel = child->Get<SkillIncreasePanel>();
    if (panel && panel->skillIdOnPanel == skill.skillID) child->Destroy();
  }
  return Template("skillIncreasePanel").Instantiate<SkillIncreasePanel>(holder);
}

void SkillIncreasePanel::Bind(Binder& bind) {
  bind.Field("skillNameText", skillNameText_);
  bind.Field("expLeftText", expLeftText_);
  bind.Field("expBar", expBar_);
  bind.Field("skillIcon", skillIcon_);
}

void SkillIncreasePanel::UpdatePanel(const SkillInfo& skill, int currentLevel, int expGained, float expCurrent,
                                     float expNeeded) {
  skillIdOnPanel = skill.skillID;
  skillNameText_->SetText(Localize("CardSkillLevel", {{"x1", std::to_string(currentLevel)}}));
  expLeftText_->SetText("+" + std::to_string(expGained));
  // A skill that needs nothing more gets a full bar, which also avoids dividing by zero; 30 of 120
  // gives 0.25.
  expBar_->SetFill(expNeeded > 0 ? expCurrent / expNeeded : 1);
  skillIcon_->SetSprite(skill.skillIcon);
}

void SkillIncreasePanel::OnFrame() {
  fuseTimer_ += Time::Delta();
  if (fuseTimer_ >= kSkillPanelSeconds) Owner().Destroy();
}

}  // namespace qm
