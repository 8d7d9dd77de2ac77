/*
 * Takes quests from acceptance through counted progress to turn-in. Definitions are loaded once
 * and shared by pointer; what the player has done lives in the save file as accepted ids,
 * completed ids and progress by id. A turn-in marks a quest completed but leaves it accepted,
 * which is how a repeatable quest goes on counting. The claim tests combine those two lists with
 * the quest's objective.
 */
#include "guild/quests/quest_manager.h"

#include <algorithm>
#include <utility>

#include "characters/character.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/skill_info.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/data/definitions.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/town/town_manager.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {

void QuestManager::OnWake() {
  Singleton::OnWake();
  InitializeQuestManager();
}

void QuestManager::InitializeQuestManager() {
  // exchange returns the old flag while setting it, so a second call leaves the loaded lists
  // alone.
  if (std::exchange(hasInitializedBefore_, true)) return;
  questDatabaseList = Definitions::Current().All<QuestInfo>();
  questRankDisplays = Definitions::Current().All<QuestRankDisplay>();
  for (const QuestInfo* quest : questDatabaseList) questDatabaseDictionary_[quest->questID] = quest;
}

const QuestInfo* QuestManager::GetQuestInfo(std::string_view questID) const {
  if (const auto* quest = questDatabaseDictionary_.Find(questID)) return *quest;
  Log::Info("Quest {} does not exist", questID);
  return nullptr;
}

const QuestInfo* QuestManager::GetQuestWithMonster(const MonsterInfo& monster) const {
  // Matches by address, so the monster must be the same loaded definition the quest points to.
  const auto found = std::ranges::find(questDatabaseList, &monster, &QuestInfo::monsterToDispatch);
  return found == questDatabaseList.end() ? nullptr : *found;
}

void QuestManager::AcceptQuest(const QuestInfo& quest) {
  Tally::Note(SaveFile::Instance->questsAccepted, quest.questID);
}

bool QuestManager::HasQuestBeenAccepted(const QuestInfo& quest) const {
  return Contains(SaveFile::Instance->questsAccepted, quest.questID);
}

void QuestManager::CompleteQuest(std::string_view questID) {
  Tally::Note(SaveFile::Instance->questsCompleted, questID);
}

bool QuestManager::HasQuestBeenCompleted(std::string_view questID) const {
  return Contains(SaveFile::Instance->questsCompleted, questID);
}

int QuestManager::GetProgressOfQuest(std::string_view questID) const {
  return std::clamp(SaveFile::Instance->questProgress.GetOr(questID), 0, QuestInfo::kMaxProgress);
}

void QuestManager::IncrementProgress(std::string_view questID, int amount) {
  Tally::Add(SaveFile::Instance->questProgress, questID, amount, 0, QuestInfo::kMaxProgress);
}

void QuestManager::ClearProgressOfQuest(std::string_view questID) {
  // A quest without a progress entry is left without one.
  if (!SaveFile::Instance->questProgress.Contains(questID)) return;
  // Subtracts one target instead of resetting: progress 25 with a target of 10 leaves 15.
  if (const QuestInfo* quest = GetQuestInfo(questID)) IncrementProgress(questID, -quest->GetTargetAmount());
}

void QuestManager::IncrementQuest(const MonsterInfo* monster, int amount) {
  if (!monster) return;
  for (const std::string& questID : SaveFile::Instance->questsAccepted) {
    const auto* quest = questDatabaseDictionary_.Find(questID);
    if (!quest || (*quest)->monsterToDispatch != monster) continue;
    // A doubled count stays doubled for the quests that follow.
    if (Helper::RollChance(GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kExtraSlay))) {
      // With an amount of 3 and two matching quests, a successful first roll counts 6 for the
      // first; the second then gets 6, or 12 if its own roll succeeds too.
      amount = Tally::Sum(amount, amount);
    }
    IncrementProgress(questID, amount);
  }
}

void QuestManager::IncrementQuest(const DungeonInfo& dungeon) {
  for (const QuestInfo* quest : questDatabaseList) {
    if (quest->dungeonToComplete == &dungeon && HasQuestBeenAccepted(*quest)) IncrementProgress(quest->questID, 1);
  }
}

bool QuestManager::MeetsRequirementsToCompleteQuest(const QuestInfo& quest) const {
  const SaveFile& save = *SaveFile::Instance;
  const int target = quest.GetTargetAmount();
  // The objective is picked by the first field that is set, in the order of these tests. For a
  // skill, one member at the target is enough.
  if (quest.requiredSkillLevel) {
    return std::ranges::any_of(save.characterRoster, [&](const CharacterPtr& member) {
      return member->GetSkillLevel(quest.requiredSkillLevel->skillID) >= target;
    });
  }
  if (quest.monsterToDispatch) {
    // The first time round, defeats from before the quest was accepted count too.
    if (!HasQuestBeenCompleted(quest.questID) &&
        GuildManager::Instance->GetAmountOfMonsterDefeated(quest.monsterToDispatch->GetID()) >= target) {
      // With a target of 10, 12 lifetime defeats suffice even at progress 0. Once the quest has
      // been completed, only counted progress decides.
      return true;
    }
  } else if (quest.locationToLevel) {
    // Building levels here and floors below are compared with the plain targetAmount, so neither
    // the five-fold repeat target nor the guild's reduction applies.
    return TownManager::Instance->GetLevelOfLocation(*quest.locationToLevel) >= quest.targetAmount;
  } else if (quest.endlessDungeonQuest) {
    return save.highestEndlessDungeonFloor >= quest.targetAmount;
  }
  // Reached by dungeon quests, and by monster quests that lifetime defeats did not settle.
  return GetProgressOfQuest(quest.questID) >= target;
}

int QuestManager::CheckHowManyTimesCanCompleteQuest(const QuestInfo& quest) const {
  const int target = quest.GetTargetAmount();
  // Progress 25 with a target of 10 gives 2. A target below 1 gives 0 and avoids dividing by zero.
  return target < 1 ? 0 : GetProgressOfQuest(quest.questID) / target;
}

bool QuestManager::IsQuestAcceptable(const QuestInfo& quest) const {
  return !HasQuestBeenAccepted(quest) && !HasQuestBeenCompleted(quest.questID) &&
         DoesPlayerMeetQuestRankRequirements(static_cast<int>(quest.questRank));
}

bool QuestManager::IsQuestClaimable(const QuestInfo& quest) const {
  return HasQuestBeenAccepted(quest) && !HasQuestBeenCompleted(quest.questID) &&
         MeetsRequirementsToCompleteQuest(quest);
}

bool QuestManager::IsQuestRepeatClaimable(const QuestInfo& quest) const {
  // The last test asks for counted progress, because a skill, building or floor objective can be
  // met without any.
  return quest.repeatable && HasQuestBeenCompleted(quest.questID) && MeetsRequirementsToCompleteQuest(quest) &&
         CheckHowManyTimesCanCompleteQuest(quest) >= 1;
}

bool QuestManager::TurnInQuest(const QuestInfo& quest, int questCompletions) {
  // Must run before CompleteQuest, or the quest would already count as completed and never give
  // experience. Experience is given once, whatever the number of completions.
  const bool rankGained = !HasQuestBeenCompleted(quest.questID) && GainGuildQuestExp(quest.GetExpReward());
  for (int i = 0; i < questCompletions; ++i) {
    SaveFile::Instance->inventory.ChangeCurrencyAmount(quest.GetCurrencyReward(false));
    ClearProgressOfQuest(quest.questID);
  }
  // Comes after the loop because target and reward differ for a repeat; the first turn-in has to
  // be paid and deducted at first-time figures.
  CompleteQuest(quest.questID);
  return rankGained;
}

int QuestManager::CountQuests(bool (QuestManager::*test)(const QuestInfo&) const, std::optional<int> rank) const {
  return static_cast<int>(std::ranges::count_if(questDatabaseList, [&](const QuestInfo* quest) {
    // Without a rank, quests of all ranks are counted.
    return (!rank || static_cast<int>(quest->questRank) == *rank) && (this->*test)(*quest);
  }));
}

int QuestManager::GetAmountOfCompletedBigBossQuests() const {
  return static_cast<int>(std::ranges::count_if(questDatabaseList, [this](const QuestInfo* quest) {
    // Counts definitions, so a quest repeated many times still counts once.
    return quest->bigBossQuest && HasQuestBeenCompleted(quest->questID);
  }));
}

}  // namespace qm
