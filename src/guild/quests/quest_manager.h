#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "frame/singleton.h"
#include "guild/quests/quest_info.h"

namespace qm {

/// Follows every quest from its board to its reward, and keeps the guild's rank.
class QuestManager : public Singleton<QuestManager> {
 public:
  std::vector<const QuestInfo*> questDatabaseList;         // in board order
  std::vector<const QuestRankDisplay*> questRankDisplays;  // entry i describes rank i

  void OnWake() override;
  void InitializeQuestManager();

  /// Null for an unknown id.
  const QuestInfo* GetQuestInfo(std::string_view questID) const;
  /// The first quest to defeat that monster, accepted or not; null when there is none.
  const QuestInfo* GetQuestWithMonster(const MonsterInfo& monster) const;

  void AcceptQuest(const QuestInfo& quest);
  bool HasQuestBeenAccepted(const QuestInfo& quest) const;
  void CompleteQuest(std::string_view questID);
  bool HasQuestBeenCompleted(std::string_view questID) const;

  int GetProgressOfQuest(std::string_view questID) const;
  void IncrementProgress(std::string_view questID, int amount);
  /// Uses up one target's worth of progress; the rest carries over to the next repeat.
  void ClearProgressOfQuest(std::string_view questID);
  /// Counts defeats for the accepted quests that ask for this monster, which may be null.
  void IncrementQuest(const MonsterInfo* monster, int amount);
  /// Counts a cleared dungeon for the accepted quests that ask for it.
  void IncrementQuest(const DungeonInfo& dungeon);

  bool MeetsRequirementsToCompleteQuest(const QuestInfo& quest) const;
  int CheckHowManyTimesCanCompleteQuest(const QuestInfo& quest) const;
  bool IsQuestAcceptable(const QuestInfo& quest) const;
  /// Ready for its first turn-in.
  bool IsQuestClaimable(const QuestInfo& quest) const;
  bool IsQuestRepeatClaimable(const QuestInfo& quest) const;
  /// Pays for that many completions, and tells whether the guild rose in rank.
  bool TurnInQuest(const QuestInfo& quest, int questCompletions);

  int GetAmountOfAcceptableQuests() const { return CountQuests(&QuestManager::IsQuestAcceptable); }
  int GetAmountOfAcceptableQuestsInRank(int rank) const { return CountQuests(&QuestManager::IsQuestAcceptable, rank); }
  bool AreThereAcceptableQuests() const { return GetAmountOfAcceptableQuests() > 0; }
  int GetAmountOfClaimableQuests() const { return CountQuests(&QuestManager::IsQuestClaimable); }
  int GetAmountOfClaimableQuestsInRank(int rank) const { return CountQuests(&QuestManager::IsQuestClaimable, rank); }
  bool AreThereClaimableQuestRewards() const { return GetAmountOfClaimableQuests() > 0; }
  int GetAmountOfClaimableRepeatableQuests() const { return CountQuests(&QuestManager::IsQuestRepeatClaimable); }
  int GetAmountOfClaimableRepeatableQuestsInRank(int rank) const {
    return CountQuests(&QuestManager::IsQuestRepeatClaimable, rank);
  }
  int GetAmountOfCompletedBigBossQuests() const;

  // The guild's rank (quest_manager_rank.cpp).
  const QuestRankDisplay& GetPlayerQuestRankDisplay() const;
  bool DoesPlayerMeetQuestRankRequirements(int questRank) const;
  int GetGuildQuestExpNeeded() const;
  /// True when the guild rose in rank.
  bool GainGuildQuestExp(int amount);
  bool IsGuildAtMaxQuestRank() const;
  /// Rebuilds the rank from the completed quests.
  void RecalculateGuildQuestExp();
  std::string GetQuestRankString(QuestRank rank) const;
  Color GetQuestRankColor(QuestRank rank) const;
  Color GetQuestBoardColor(QuestRank rank) const;

 private:
  int CountQuests(bool (QuestManager::*test)(const QuestInfo&) const, std::optional<int> rank = {}) const;
  const QuestRankDisplay& DisplayOf(QuestRank rank) const;

  bool hasInitializedBefore_ = false;
  OrderedTable<const QuestInfo*> questDatabaseDictionary_;
};

}  // namespace qm
