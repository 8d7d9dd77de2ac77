/*
 * Fills quest ranks and quests from data records. References to monsters, dungeons, skills and
 * locations become pointers, which the quest manager compares by address.
 */
#include "guild/quests/quest_info.h"

#include "characters/definitions/monster_info.h"
#include "characters/definitions/skill_info.h"
#include "dungeons/definitions/dungeon_info.h"
#include "engine/data/record_reader.h"
#include "guild/town/location_info.h"
#include "screens/story/text_cutscene_info.h"

namespace qm {

void QuestRankDisplay::Read(RecordReader& in) {
  // The rank must agree with the record's position in the list, since the quest manager looks
  // displays up both ways.
  in.Field("rank", rank);
  in.Field("rankDisplayString", rankDisplayString);
  in.Field("rankColor", rankColor);
  in.Field("questBoardColor", questBoardColor);
  in.Field("revealedOnBuildingLevel", revealedOnBuildingLevel);
}

void QuestInfo::Read(RecordReader& in) {
  questID = in.Id();
  in.Field("questIcon", questIcon);
  in.Field("questRank", questRank);
  in.Field("repeatable", repeatable);
  in.Field("monsterToDispatch", monsterToDispatch);
  in.Field("dungeonToComplete", dungeonToComplete);
  in.Field("requiredSkillLevel", requiredSkillLevel);
  in.Field("locationToLevel", locationToLevel);
  in.Field("bossQuest", bossQuest);
  in.Field("bigBossQuest", bigBossQuest);
  in.Field("endlessDungeonQuest", endlessDungeonQuest);
  in.Field("targetAmount", targetAmount);
  in.Field("currencyReward", currencyReward);
  in.Field("expReward", expReward);
  in.Field("rewardGuildUpgradePoints", rewardGuildUpgradePoints);
  in.Field("acceptQuestTextCutscene", acceptQuestTextCutscene);
  in.Field("finishQuestTextCutsceneYou", finishQuestTextCutsceneYou);
  in.Field("finishQuestTextCutsceneOther", finishQuestTextCutsceneOther);
  // Read last because the key needs questID and bossQuest. Boss quests share one key, while
  // another quest with the id "rats" uses "QuestNamerats"; the id is not capitalized here.
  in.Text("questName", questName, bossQuest ? "QuestNameHunt" : "QuestName" + questID);
}

}  // namespace qm
