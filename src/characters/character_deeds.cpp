// How a Character counts its deeds, for itself and for the guild.

#include <algorithm>

#include "characters/character.h"
#include "combat/battle/battle_manager.h"
#include "dungeons/expeditions/expedition_data.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/saturate.h"
#include "guild/guild_manager.h"

namespace qm {
namespace {

// The addition saturates before the clamp, so a tally near the top of its range stays there
// instead of wrapping round to a negative number.
void AddToTally(std::int64_t& tally, int amount) { tally = Character::ClampLongData(SaturatingAdd(tally, amount)); }

// The template argument is spelled out because std::max cannot deduce one type from a 64-bit
// record and an int. A record of 50 stays at 50 when 30 comes in and becomes 70 when 70 does.
void RaiseRecord(std::int64_t& record, int amount) { record = std::max<std::int64_t>(record, amount); }

}  // namespace

void Character::DataAddDungeonTime(int amount) {
  // This tally and the two records below stay with the character; nothing is passed on to the
  // guild.
  if (IsAdventurer()) AddToTally(totalDungeonTime, amount);
}

void Character::DataAddHighestCrit(int amount) {
  if (IsAdventurer()) RaiseRecord(highestCrit, amount);
}

void Character::DataAddHighestHealing(int amount) {
  if (IsAdventurer()) RaiseRecord(highestHeal, amount);
}

// One hit feeds several counts at once. Starting from zero, hits of 30 and 50 leave
// highestDamageDealt at 50 and totalDamageDealt at 80, and the guild is told of each hit
// separately.
void Character::DataAddDamageDealt(int amount) {
  if (IsMonster()) return;
  RaiseRecord(highestDamageDealt, amount);
  // OnDungeonEndsForGood divides this sum by the battle time, so it must hold the damage of the
  // run and not that of a lifetime.
  damageDealtThisDungeon += static_cast<float>(amount);
  AddToTally(totalDamageDealt, amount);
  GuildManager::Instance->DataAddDamageDealt(amount);
  // Damage can be counted while no BattleManager exists, hence the test. The GuildManager is used
  // without one and must exist before a non-monster deals damage.
  if (BattleManager::Instance) BattleManager::Instance->partyDealtDamage.Raise(amount);
}

void Character::DataAddDamageTaken(int amount) {
  if (IsMonster()) return;
  RaiseRecord(highestDamageTaken, amount);
  AddToTally(totalDamageTaken, amount);
  GuildManager::Instance->DataAddDamageTaken(amount);
}

void Character::DataAddKills(int amount) {
  if (IsMonster()) return;
  AddToTally(totalKills, amount);
  GuildManager::Instance->DataAddKills(amount);
}

void Character::DataAddDeaths(int amount) {
  if (IsMonster()) return;
  AddToTally(totalDeaths, amount);
  GuildManager::Instance->DataAddDeaths(amount);
}

void Character::DataAddCrits(int amount) {
  if (IsMonster()) return;
  AddToTally(totalCrits, amount);
  GuildManager::Instance->DataAddCrits(amount);
}

void Character::DataAddHealing(int amount) {
  if (IsMonster()) return;
  AddToTally(totalHealing, amount);
  GuildManager::Instance->DataAddHealing(amount);
}

void Character::DataAddBlocks(int amount) {
  if (IsMonster()) return;
  AddToTally(totalBlocks, amount);
  GuildManager::Instance->DataAddBlocks(amount);
}

void Character::DataAddDodges(int amount) {
  if (IsMonster()) return;
  AddToTally(totalDodges, amount);
  GuildManager::Instance->DataAddDodges(amount);
}

void Character::DataAddMisses(int amount) {
  if (IsMonster()) return;
  AddToTally(totalMisses, amount);
  GuildManager::Instance->DataAddMisses(amount);
}

void Character::DataAddStatusesGained(int amount) {
  if (IsMonster()) return;
  AddToTally(totalStatusesGained, amount);
  GuildManager::Instance->DataAddStatusesGained(amount);
}

void Character::DataAddSkillLevelUps(int amount) {
  if (IsMonster()) return;
  AddToTally(totalSkillLevelUps, amount);
  GuildManager::Instance->DataAddSkillLevelUps(amount);
}

void Character::DataAddSkillExp(int amount) {
  if (IsMonster()) return;
  AddToTally(totalSkillExp, amount);
  GuildManager::Instance->DataAddSkillExpGained(amount);
}

void Character::DataAddAbilityUse(std::string_view abilityID, int amount) {
  AddToTally(totalAbilityUses[abilityID], amount);
  // Monsters keep the tally per ability as well; the condition guards just the guild's count.
  if (IsAdventurer()) GuildManager::Instance->DataAddAbilityUses(amount);
}

void Character::OnDungeonEndsForGood(bool applydps) {
  if (!applydps) return;
  const auto battleSeconds = static_cast<float>(ExpeditionManager::Instance->dungeonExpeditionData.totalBattleSeconds);
  // A run without battle time has no rate, and dividing by zero would put an infinity or a NaN in
  // the list.
  if (battleSeconds == 0) return;
  // 600 damage over 120 seconds of battle is entered as 5.
  dpsList.push_back(damageDealtThisDungeon / battleSeconds);
  // New rates go in at the back, so cutting from the front drops the oldest. The size test also
  // keeps end() - NumOfDPSEntries from pointing before the start of the list.
  if (dpsList.size() > NumOfDPSEntries) dpsList.erase(dpsList.begin(), dpsList.end() - NumOfDPSEntries);
}

}  // namespace qm
