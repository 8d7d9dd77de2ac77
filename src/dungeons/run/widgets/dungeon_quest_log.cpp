/*
 * Lists the quests whose monsters live in the current dungeon. DungeonQuestLog collects them from
 * the dungeon's monsters and its first boss, then hands one to each objective line, and null to
 * the lines left over. Each line keeps its quest so that hovering over it can show the monster's
 * tooltip.
 */
#include "dungeons/run/widgets/dungeon_quest_log.h"

#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void QuestLogObjectivePanel::Bind(Binder& bind) {
  bind.Field("objectiveIcon", objectiveIcon_);
  bind.Field("objectiveBar", objectiveBar_);
  bind.Field("objectiveTitleText", objectiveTitleText_);
  bind.Field("objectiveProgressText", objectiveProgressText_);
  bind.Field("underWayColor", underWayColor_);
  bind.Field("reachedColor", reachedColor_);
  bind.Handler("OnButtonOver", [this] {
    if (currentquest_) TooltipMenu::Instance->DisplayMonsterTooltip(nullptr, *currentquest_->monsterToDispatch);
  });
}

void QuestLogObjectivePanel::UpdateLog(const QuestInfo* quest) {
  // Stored before the null test, so that a line that loses its quest also forgets it and the hover
  // handler finds null.
  currentquest_ = quest;
  SetActive(quest != nullptr);
  if (!quest) return;
  const int progress = QuestManager::Instance->GetProgressOfQuest(quest->questID);
  const int target = quest->GetTargetAmount();
  // The colour changes as soon as the target is met: 9 of 10 is still under way, 10 of 10 is
  // reached.
  const Color color = progress < target ? underWayColor_ : reachedColor_;
  objectiveIcon_->SetSprite(quest->monsterToDispatch->beastiaryIcon);
  objectiveTitleText_->SetText(quest->monsterToDispatch->GetName());
  objectiveProgressText_->SetText(
      Labelled(Localize("DescriptionMenuMonsterInfoDefeated"), fmt::format("{}/{}", progress, target)));
  objectiveProgressText_->SetColor(color);
  objectiveBar_->SetFill(static_cast<float>(progress) / static_cast<float>(target));
  objectiveBar_->SetColor(color);
}

void DungeonQuestLog::Bind(Binder& bind) {
  bind.Field("questLogObjectives", questLogObjectives_);
  bind.Field("noQuests", noQuests_);
}

int DungeonQuestLog::Refresh() {
  const DungeonInfo& dungeon = *DungeonManager::Instance->currentDungeon;
  std::vector<const QuestInfo*> questsInDungeon;
  const auto addQuestFor = [&](const MonsterInfo& monster) {
    if (const QuestInfo* quest = QuestManager::Instance->GetQuestWithMonster(monster)) questsInDungeon.push_back(quest);
  };
  for (const MonsterInfo* monster : dungeon.monsters) addQuestFor(*monster);
  // Only the first boss counts here, and a dungeon may have none.
  if (!dungeon.bossMonsters.empty()) addQuestFor(*dungeon.bossMonsters.front());

  if (IsActive()) {
    noQuests_->SetActive(questsInDungeon.empty());
    for (int line = 0; line < Count(questLogObjectives_); ++line) {
      questLogObjectives_[line]->UpdateLog(HasIndex(questsInDungeon, line) ? questsInDungeon[line] : nullptr);
    }
  }
  return Count(questsInDungeon);
}

}  // namespace qm
