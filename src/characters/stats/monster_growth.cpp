/*
 * Raises a monster's base stats in place, scaling its kind's factors by level, by the world's
 * monster strength and by elite rank. Most stats grow by addition, while a few are overwritten
 * outright. The shrine's erosion comes last because it is taken from the fully grown defences.
 */
#include "characters/stats/monster_growth.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "combat/battle/battle_manager.h"
#include "engine/core/error.h"
#include "guild/gods/gods_manager.h"
#include "guild/ids/god_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr float kOrdinaryGrowth = 1.4f;
constexpr float kEliteGrowth = 2.6f;
constexpr float kChancePerLevel = 0.0025f;
constexpr float kLargestPool = 1e19f;

/// The shrine of the god of death wears down the defences of every monster, the more so before an ascended party.
void ErodeDefense(float& defense, std::string_view shrineStatID, int partyAscendancy) {
  GodsManager& gods = *GodsManager::Instance;
  // With a base of 20 and 5 per ascendancy level, a party with 3 levels removes 35, so a defence
  // of 100 drops to 65. The result is never below 1.
  const float erosion =
      gods.GetTotalBaseUpgradedStat(GodId::kGodDeath, shrineStatID) +
      gods.GetTotalPerAscendancyStatBonus(GodId::kGodDeath, shrineStatID) * static_cast<float>(partyAscendancy);
  defense = std::max(defense - erosion, 1.0f);
}

}  // namespace

void AddMonsterGrowth(const Character& monster, StatView base) {
  const MonsterInfo* kind = CharacterMaker::Instance->GetMonsterRace(monster.characterRaceID);
  if (!kind) throw Error("there is no monster '{}'", monster.characterRaceID);

  // The order of each product decides its last digit, and with it how totals round.
  const std::int64_t level = Character::GetScaledLevel(monster.GetOverallLevel());
  const float world = SaveFile::Instance->worldMonsterStrength;
  const float rank = monster.isElite ? kEliteGrowth : kOrdinaryGrowth;
  const auto perLevel = [&](int amount) { return static_cast<float>(amount * level); };
  const auto growth = [&](float scale, int amount) { return world * rank * scale * perLevel(amount); };
  // At level 100 and a scale of 1 this is 0.25, before rank and world strength.
  const auto chance = [&](float scale) { return kChancePerLevel * perLevel(1) * scale; };
  const auto growPool = [&](float& pool, float scale) {
    // An ordinary monster at level 10, with world strength and scale both 1, gains 1.4 * 160 =
    // 224. The clamp keeps the pool at 1 or more even if a scale is negative.
    pool = std::clamp(pool + world * (rank * (scale * perLevel(16))), 1.0f, kLargestPool);
  };

  growPool(base[StatId::kMaximumLife], kind->maximumLifeScale);
  growPool(base[StatId::kMaximumBarrier], kind->maximumBarrierScale);
  base[StatId::kMeleeAttack] += growth(kind->meleeAttackScale, 3);
  // Written out because it multiplies by the scale last; going through growth() could change the
  // rounding.
  base[StatId::kMagicPower] += world * rank * perLevel(3) * kind->magicPowerScale;
  base[StatId::kMeleeAccuracy] += growth(kind->meleeAccuracyScale, 5);
  base[StatId::kMagicAccuracy] += growth(kind->magicAccuracyScale, 5);
  // The crit chances leave out the world's strength, while the speed bonuses below include it.
  base[StatId::kMeleeCritChance] += rank * chance(kind->meleeCritChanceScale);
  base[StatId::kMagicCritChance] += rank * chance(kind->magicCritChanceScale);
  base[StatId::kMeleeSpeedBonus] += world * rank * chance(kind->meleeSpeedBonusScale);
  base[StatId::kMagicSpeedBonus] += world * rank * chance(kind->magicSpeedBonusScale);
  base[StatId::kAgility] += growth(kind->agilityScale, 4);
  base[StatId::kPhysicalDefense] += growth(kind->physicalDefenseScale, 4);
  base[StatId::kMagicalDefense] += growth(kind->magicalDefenseScale, 4);
  base[StatId::kLifeSteal] += growth(kind->lifeStealScale, 5);
  base[StatId::kBarrierSteal] += growth(kind->barrierStealScale, 5);
  // These four are assigned, not added, so whatever the base held is discarded and the level has
  // no effect.
  base[StatId::kThorns] = 0;
  base[StatId::kReflect] = 0;
  base[StatId::kAilmentResistance] = kind->ailmentResistanceScale;
  base[StatId::kControlResistance] = kind->controlResistanceScale;

  // Outside a battle the party counts as unascended, and only the shrine's base part erodes the
  // defences.
  const int ascendancy = BattleManager::Instance ? BattleManager::Instance->GetTotalPartyAscendencyLevels() : 0;
  ErodeDefense(base[StatId::kPhysicalDefense], StatId::kLessMonsterPhysicalDefense, ascendancy);
  ErodeDefense(base[StatId::kMagicalDefense], StatId::kLessMonsterMagicalDefense, ascendancy);
}

}  // namespace qm
