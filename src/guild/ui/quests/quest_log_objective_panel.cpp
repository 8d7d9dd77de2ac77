/*
 * Turns a kill quest into a log line with icon, name, count and bar. UpdateLog reads the progress
 * afresh from the quest manager at each call, so it must be called again when the count changes.
 */
#include "guild/ui/quests/quest_log_objective_panel.h"

#include "characters/definitions/monster_info.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/text_color.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"

namespace qm {

void QuestLogObjectivePanel::Bind(Binder& bind) {
  bind.Field("objectiveIcon", objectiveIcon_);
  bind.Field("objectiveBar", objectiveBar_);
  bind.Field("objectiveTitleText", objectiveTitleText_);
  bind.Field("objectiveProgressText", objectiveProgressText_);
}

void QuestLogObjectivePanel::UpdateLog(const QuestInfo* quest) {
  // The pointer is kept without ownership.
  currentQuest_ = quest;
  SetActive(quest != nullptr);
  if (!quest) return;
  const int progress = QuestManager::Instance->GetProgressOfQuest(quest->questID);
  const int target = quest->GetTargetAmount();
  // Green means still under way and yellow means the target is reached. With 3 of 10 kills the
  // text ends in 3/10, the bar is filled to 0.3 and both are green; at 10 of 10 both turn yellow.
  const Color color = progress < target ? TextColor::Green() : TextColor::Yellow();
  objectiveIcon_->SetSprite(quest->monsterToDispatch->beastiaryIcon);
  objectiveTitleText_->SetText(quest->monsterToDispatch->GetName());
  objectiveProgressText_->SetText(fmt::format("{} {}/{}", Localize("DescriptionMenuMonsterInfoDefeated"), progress, target));
  objectiveProgressText_->SetColor(color);
  objectiveBar_->SetFill(static_cast<float>(progress) / static_cast<float>(target));
  objectiveBar_->SetColor(color);
}

}  // namespace qm
