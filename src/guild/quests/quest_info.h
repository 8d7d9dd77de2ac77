#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "guild/quests/quest_rank.h"

namespace qm {

class RecordReader;
struct DungeonInfo;
struct LocationInfo;
struct MonsterInfo;
struct SkillInfo;
struct TextCutsceneInfo;

/// How a rank is shown, and when its quest board opens.
struct QuestRankDisplay {
  static constexpr std::string_view kKind = "questrank";

  QuestRank rank = QuestRank::E;
  std::string rankDisplayString;
  Color rankColor{1, 1, 1, 1};
  Color questBoardColor{1, 1, 1, 1};
  int revealedOnBuildingLevel = 0;  // of the adventurers' guild

  void Read(RecordReader& in);
};

/// A job on the quest board, with one objective.
struct QuestInfo {
  static constexpr std::string_view kKind = "quest";
  /// Targets and counted progress stop here.
  static constexpr int kMaxProgress = 99'999'999;

  std::string questID;
  std::string questName;
  Sprite questIcon;
  QuestRank questRank = QuestRank::E;
  bool repeatable = true;
  const MonsterInfo* monsterToDispatch = nullptr;
  const DungeonInfo* dungeonToComplete = nullptr;
  const SkillInfo* requiredSkillLevel = nullptr;
  const LocationInfo* locationToLevel = nullptr;
  bool bossQuest = false;     // named after its monster
  bool bigBossQuest = false;  // grants a guild upgrade point
  bool endlessDungeonQuest = false;
  int targetAmount = 0;
  int currencyReward = 0;
  int expReward = 0;
  bool rewardGuildUpgradePoints = false;
  const TextCutsceneInfo* acceptQuestTextCutscene = nullptr;
  const TextCutsceneInfo* finishQuestTextCutsceneYou = nullptr;
  const TextCutsceneInfo* finishQuestTextCutsceneOther = nullptr;

  void Read(RecordReader& in);

  std::string GetName() const;
  /// Five-fold for a repeat, and lowered by the guild's upgrade.
  int GetTargetAmount() const;
  /// A repeat pays half, now and then tripled; `showNormalReward` gives the figure on the ticket instead.
  int GetCurrencyReward(bool showNormalReward) const;
  /// What a repeat pays when it is not tripled.
  int GetRepeatCurrencyReward() const;
  int GetExpReward() const { return expReward; }
  /// Null when the fitting scene was not written.
  const TextCutsceneInfo* GetCompletedCutscene() const;
};

}  // namespace qm
