#include "dungeons/run/widgets/dungeon_quest_log.h"

#include "characters/definitions/monster_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/ui/quests/quest_log_objective_panel.h"

namespace qm {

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
