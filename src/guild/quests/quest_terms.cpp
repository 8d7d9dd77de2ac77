/*
 * Works out the terms of a quest (name, goal, payment and closing cutscene) each time they are
 * asked for, from the quest's record, the guild's upgrades and the save. The methods store
 * nothing, so an upgrade bought between two calls changes the answer. Goals and payments also
 * depend on whether a repeatable quest has been completed before.
 */
#include <algorithm>
#include <cstdint>

#include "characters/definitions/monster_info.h"
#include "characters/definitions/skill_info.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

bool IsOnItsRepeats(const QuestInfo& quest) {
  return quest.repeatable && QuestManager::Instance->HasQuestBeenCompleted(quest.questID);
}

int WithRewardBonuses(std::int64_t reward) {
  // Rounding happens after each factor: 10 with a bonus of 0.14 becomes 11, and a rate of 2 then
  // gives 22, not the 23 of a single rounding.
  const float bonus = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kQuestGoldRewards);
  reward = Extensions::ToRoundedCappedInt(static_cast<float>(reward) * (1 + bonus));
  return Extensions::ToRoundedCappedInt(static_cast<float>(reward) * SaveFile::Instance->worldCurrencyRate);
}

}  // namespace

std::string QuestInfo::GetName() const {
  if (bossQuest && monsterToDispatch) return Localize(questName, {{"monstername", monsterToDispatch->GetName()}});
  return Localize(questName);
}

// A repeat asks five times the amount before the relief: 10 becomes 50, and a relief of 0.2 leaves
// 40. The lower bound of 1 holds even when the relief reaches 1. Endless dungeon quests skip both
// the scaling and the bounds.
int QuestInfo::GetTargetAmount() const {
  if (endlessDungeonQuest) return targetAmount;
  const std::int64_t target = std::int64_t{targetAmount} * (IsOnItsRepeats(*this) ? 5 : 1);
  const float relief = GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kNeedLessQuestObjective);
  return std::clamp(Extensions::ToRoundedCappedInt(static_cast<float>(target) * (1 - relief)), 1, kMaxProgress);
}

// On a repeat each call rolls anew for the triple reward, so two calls can differ: 101 halves to
// 50 and may become 150. A caller that needs a steady figure passes true or uses
// GetRepeatCurrencyReward, which leaves the roll out.
int QuestInfo::GetCurrencyReward(bool showNormalReward) const {
  const GuildManager& guild = *GuildManager::Instance;
  std::int64_t reward = currencyReward;
  if (!showNormalReward && IsOnItsRepeats(*this)) {
    reward /= 2;
    if (Helper::RollChance(guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kTripleRewardChance))) reward *= 3;
  }
  return WithRewardBonuses(reward);
}

int QuestInfo::GetRepeatCurrencyReward() const { return WithRewardBonuses(currencyReward / 2); }

const TextCutsceneInfo* QuestInfo::GetCompletedCutscene() const {
  const bool yourDoing =
      !requiredSkillLevel || GuildManager::Instance->IsMainCharacterTheBestInSkill(requiredSkillLevel->skillID);
  return yourDoing ? finishQuestTextCutsceneYou : finishQuestTextCutsceneOther;
}

}  // namespace qm
