// What a hit does to a Character, and who hears of its death.

#include <algorithm>
#include <cmath>
#include <utility>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_types.h"
#include "combat/ids/status_ids.h"
#include "combat/status/current_status_effect.h"
#include "dungeons/expeditions/expedition_data.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/quests/quest_manager.h"

namespace qm {
namespace {

constexpr int kLargestHit = 999'999'999;
constexpr float kAegisDamageShare = 0.1f;
constexpr float kShellSharePerStack = 0.01f;
constexpr float kLowestSpread = 0.9f;
constexpr float kHighestSpread = 1.1f;
constexpr float kLargestDefenseScale = 9999;

// The shares multiply when several perks are worn: with all three, 1000 becomes 750, then 375,
// then 94.
constexpr std::pair<std::string_view, float> kBossPerkDamageShares[] = {
    {PerkId::kBoss1, 0.75f}, {PerkId::kBoss2, 0.5f}, {PerkId::kBoss3, 0.25f}};

int ScaledBy(float factor, int amount) { return Extensions::ToRoundedCappedInt(factor * static_cast<float>(amount)); }

}  // namespace

// Invincibility ends the call before Shell loses a stack or the hit is counted, and reports the
// whole amount as prevented. Otherwise the hit is weakened, spread by up to a tenth either way,
// set against defence, cut by boss perks and only then taken from barrier and life.
DamageResult Character::TakeDamage(int damageAmount, DamageType damageType, float defenseScale, bool ignoresBarrier) {
  if (HasStatusEffect(StatusId::kInvincibility)) return {0, static_cast<float>(damageAmount)};

  const int weakened = WeakenHit(damageAmount, damageType);
  const int attack = ScaledBy(Random::Range(kLowestSpread, kHighestSpread), weakened);
  // Status effect damage skips defence, but not the weakening, the spread or the boss perks.
  const int pastDefense = damageType == DamageType::StatusEffect
                              ? attack
                              : GetDefenseCalculation(attack, DefenseAgainst(damageType, defenseScale));
  const int dealt = ReduceDamageFromBossPerks(std::clamp(pastDefense, 1, kLargestHit));
  AbsorbHit(dealt, ignoresBarrier);
  RegisterHitTaken();

  // Counted from the attack after weakening and spread, so what Aegis or Shell took off is not
  // included. The lower bound matters when the minimum of 1 lifts the damage above an attack of 0.
  const auto prevented = std::clamp<std::int64_t>(std::int64_t{attack} - dealt, 0, kLargestHit);
  return {static_cast<float>(dealt), static_cast<float>(prevented)};
}

int Character::WeakenHit(int damage, DamageType damageType) {
  if (HasStatusEffect(StatusId::kAbyssalAegis)) {
    damage = std::max(1, Extensions::ToCappedInt(static_cast<float>(damage) * kAegisDamageShare));
  }
  if ((damageType == DamageType::Physical && HasStatusEffect(StatusId::kGuardian)) ||
      (damageType == DamageType::Magical && HasStatusEffect(StatusId::kPaladin))) {
    damage /= 2;
  }
  if (const CurrentStatusEffect* shell = FindStatusEffect(StatusId::kShell); shell && shell->currentStack >= 1) {
    // The share is worked out before the stack is spent, since removing the last stack can destroy
    // what `shell` points to. With 20 stacks a hit of 100 becomes 80.
    damage = ScaledBy(1 - kShellSharePerStack * static_cast<float>(shell->currentStack), damage);
    RemoveStacksOfStatusEffect(StatusId::kShell, 1);
  }
  return damage;
}

// Every type but Physical is met by magical defence. A Shield of strength 0.5 raises a scaled
// defence of 200 to 300.
int Character::DefenseAgainst(DamageType damageType, float defenseScale) const {
  const int total =
      GetTotalStatInt(damageType == DamageType::Physical ? StatId::kPhysicalDefense : StatId::kMagicalDefense);
  const int defense = ScaledBy(std::clamp(defenseScale, 0.0f, kLargestDefenseScale), total);
  const CurrentStatusEffect* shield = FindStatusEffect(StatusId::kShield);
  return shield ? ScaledBy(1 + shield->currentEffect, defense) : defense;
}

// An attack of 100 against 250 fits twice and leaves 25; against 99 it stays 100. Raising the
// attack to 1 avoids a division by zero.
int Character::GetDefenseCalculation(int attack, int defense) {
  attack = std::max(attack, 1);
  return Extensions::ToRoundedCappedInt(std::ldexp(attack, -(std::max(defense, 1) / attack)));
}

int Character::ReduceDamageFromBossPerks(int damage) const {
  for (const auto& [perkID, share] : kBossPerkDamageShares) {
    if (HasPerkEquipped(perkID)) damage = ScaledBy(share, damage);
  }
  return damage;
}

// The barrier pays first: 30 damage on a barrier of 20 and a life of 50 leaves 0 and 40.
void Character::AbsorbHit(int damage, bool ignoresBarrier) {
  const int absorbed = ignoresBarrier ? 0 : std::clamp(barrierCurrent, 0, damage);
  barrierCurrent = std::clamp(barrierCurrent - absorbed, 0, kLargestHit);
  lifeCurrent = std::max(0, SaturatingAdd(lifeCurrent, absorbed - damage));
  if (lifeCurrent == 0) KillCharacter();
}

void Character::KillCharacter() {
  // A death is counted and rewarded once, even if more hits land on the body.
  if (isDead) return;
  lifeCurrent = 0;
  barrierCurrent = 0;
  isDead = true;
  DataAddDeaths(1);
  AudioManager::Instance->PlaySound(SoundId::kCharacterDeath);
  GodsManager::Instance->GainGodExp(GodId::kGodDeath, ExpGainAmountType::High, 0, true);
  // Clearing comes before the marker, which would otherwise be swept away too. The emptied list
  // briefly gains "okay", and adding "ko" removes it again.
  RemoveAllStatusEffects(false);
  AddMarkerStatus(StatusId::kKo);
  if (IsMonster()) ReportMonsterKill();
}

void Character::ReportMonsterKill() const {
  QuestManager::Instance->IncrementQuest(CharacterMaker::Instance->GetMonsterRace(characterRaceID), 1);
  GuildManager::Instance->ReportMonsterDefeat(characterRaceID, 1);

  ExpeditionData& report = ExpeditionManager::Instance->dungeonExpeditionData;
  report.AddMonsterKilledData(characterRaceID, 1);
  if (isBoss) report.AddBossKill(1);
  if (isElite) report.AddEliteKill(1);
  DungeonManager::Instance->GetMasteryExp(isBoss || isElite ? ExpGainAmountType::High : ExpGainAmountType::Normal);
}

}  // namespace qm
