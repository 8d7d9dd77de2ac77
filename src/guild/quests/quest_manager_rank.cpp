/*
 * Turns quest experience into the guild's rank and looks up how ranks are displayed. The save file
 * holds a level and the experience gained since that level; each gain may raise the level several
 * times. The level itself is not capped here, so reading the player's display clamps it to the
 * ranks that exist.
 */
#include <algorithm>
#include <cstdint>

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "guild/ids/location_ids.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {

const QuestRankDisplay& QuestManager::GetPlayerQuestRankDisplay() const {
  if (questRankDisplays.empty()) throw Error("no quest ranks are defined");
  const int highest = Count(questRankDisplays) - 1;
  // With 9 displays, a level of 12 shows the last one, at index 8.
  return *questRankDisplays[std::clamp(SaveFile::Instance->guildQuestLevel, 0, highest)];
}

bool QuestManager::DoesPlayerMeetQuestRankRequirements(int questRank) const {
  // Also answers for an empty list, before GetPlayerQuestRankDisplay could throw.
  if (!HasIndex(questRankDisplays, questRank)) return false;
  const int buildingLevel = TownManager::Instance->GetLevelOfLocation(LocationId::kAdventurerGuild);
  return buildingLevel >= questRankDisplays[questRank]->revealedOnBuildingLevel &&
         static_cast<int>(GetPlayerQuestRankDisplay().rank) >= questRank;
}

int QuestManager::GetGuildQuestExpNeeded() const {
  constexpr std::int64_t kPointsPerLevel = 200;
  // Level 0 needs 200 and level 3 needs 800. The product is 64-bit, so a high level does not
  // overflow it.
  return Tally::Sum(kPointsPerLevel * SaveFile::Instance->guildQuestLevel, kPointsPerLevel, kPointsPerLevel);
}

bool QuestManager::GainGuildQuestExp(int amount) {
  SaveFile& save = *SaveFile::Instance;
  const int levelBefore = save.guildQuestLevel;
  save.guildQuestExp = Tally::Sum(save.guildQuestExp, amount, 0);
  while (save.guildQuestExp >= GetGuildQuestExpNeeded()) {
    // Subtract before raising the level, since the need depends on it. From level 0 with 150, a
    // gain of 500 makes 650: minus 200, then minus 400, leaves 50 at level 2.
    save.guildQuestExp -= GetGuildQuestExpNeeded();
    save.guildQuestLevel = Tally::Sum(save.guildQuestLevel, 1);
  }
  return save.guildQuestLevel > levelBefore;
}

bool QuestManager::IsGuildAtMaxQuestRank() const {
  return SaveFile::Instance->guildQuestLevel >= static_cast<int>(QuestRank::SS);
}

void QuestManager::RecalculateGuildQuestExp() {
  SaveFile& save = *SaveFile::Instance;
  if (save.questsCompleted.empty()) return;
  const int oldLevel = save.guildQuestLevel;
  save.guildQuestLevel = 0;
  save.guildQuestExp = 0;
  for (const std::string& questID : save.questsCompleted) {
    // Replays each completed quest once with its current reward; ids without a definition are
    // logged and skipped.
    if (const QuestInfo* quest = GetQuestInfo(questID)) GainGuildQuestExp(quest->GetExpReward());
  }
  Log::Info("Quest Exp Recalculated! New Quest Rank: {} | Old Quest Rank: {}", save.guildQuestLevel, oldLevel);
}

const QuestRankDisplay& QuestManager::DisplayOf(QuestRank rank) const {
  // Static because a reference to it is returned; an undefined rank gets an empty string and
  // white.
  static const QuestRankDisplay kBlank;
  const auto found = std::ranges::find(questRankDisplays, rank, &QuestRankDisplay::rank);
  return found == questRankDisplays.end() ? kBlank : **found;
}

std::string QuestManager::GetQuestRankString(QuestRank rank) const { return DisplayOf(rank).rankDisplayString; }

Color QuestManager::GetQuestRankColor(QuestRank rank) const { return DisplayOf(rank).rankColor; }

Color QuestManager::GetQuestBoardColor(QuestRank rank) const { return DisplayOf(rank).questBoardColor; }

}  // namespace qm
