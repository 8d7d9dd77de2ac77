/// What follows the damage of an attempt.

#include <algorithm>

#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/attack_attempt.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "frame/ids/sound_ids.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/god_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {

// Relies on the damage already dealt. With 50 dealt, a scale of 0.2 and a flat 5, the user steals
// 15, or 30 with the perk. The flat part is gained even when no damage went through.
void AttackAttempt::StealLifeAndBarrier() const {
  const auto stolen = [this](float scale, std::string_view flatStatID) {
    const int amount = SaturatingAdd(scale > 0 ? Round(scale * dealt_) : 0, user_.WholeStat(flatStatID));
    return amount > 0 && user_.HasPerk(PerkId::kBlackMagic2) ? Round(amount * 2.0f) : amount;
  };
  if (const int life = stolen(ability_.lifeStealScale, StatId::kLifeSteal); life > 0) {
    user_.card.RestoreLife(life, true);
  }
  if (const int barrier = stolen(ability_.barrierStealScale, StatId::kBarrierSteal); barrier > 0) {
    user_.card.RestoreBarrier(barrier, true);
  }
}

/// Thorns answer a melee attack and reflect answers a spell.
void AttackAttempt::SufferRetaliation() const {
  const bool byThorns = use_.IsMelee();
  // Retaliation feeds on what the defence turned aside, so a hit that met no defence draws none.
  // Each kind of attack heeds only its own ignore flag.
  if (user_->isDead || mitigated_ <= 0 || (byThorns ? ability_.ignoreThorns : ability_.ignoreReflect)) return;
  // The legendary effect only swaps which stat gives the strength. The answer to a melee attack is
  // still worked out, dealt and logged as thorns.
  const bool readsThorns = byThorns && !target_.HasLegendary(UniqueEffectId::kReflectAlsoActsAsThorns);
  const float strength = target_.Stat(readsThorns ? StatId::kThorns : StatId::kReflect);
  if (strength <= 0) return;

  const auto log = [&](int amount) {
    DungeonManager::Instance->DrawThornsReflectToDungeonLog(
        *target_, *user_, amount, byThorns ? DungeonLogAbilityHitEffect::Thorns : DungeonLogAbilityHitEffect::Reflect);
  };
  // One stack of this status swallows the whole retaliation, which is logged as 0.
  if (user_.HasStatus(StatusId::kDouble)) {
    user_->RemoveStacksOfStatusEffect(StatusId::kDouble, 1);
    log(0);
    return;
  }

  // Noted before the damage, as the perk at the end heals by the barrier lost.
  const int barrierBefore = user_->barrierCurrent;
  const int amount = byThorns ? GetThornsDamage(strength) : RollReflectDamage(strength);
  const int dealt = user_.Suffer(amount, byThorns ? DamageType::Physical : DamageType::Magical);
  if (byThorns) target_->DataAddDamageDealt(amount);
  user_.card.PlayAnimation(CardAnimation::Hurt);
  log(dealt);
  if (user_->isDead) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kIronMaiden);
    target_->DataAddKills(1);
  }

  const int barrierLost = std::min(barrierBefore - user_->barrierCurrent, kGreatestHit);
  // A barrier that fell by 40 gives the target 10 life.
  if (barrierLost > 0 && target_.HasPerk(PerkId::kClubs2)) target_.card.RestoreLife(Round(barrierLost * 0.25f), true);
}

// With 40 turned aside, thorns of 0.5, a flat 5 and a legendary 2 percent of 500 maximum life, the
// result is 20 + 5 + 10 = 35. The sums saturate instead of overflowing.
int AttackAttempt::GetThornsDamage(float thorns) const {
  const int amount = SaturatingAdd(Round(mitigated_ * thorns), target_.WholeStat(StatId::kThornsBonusDamage));
  const float ofLife = target_.LegendaryShare(UniqueEffectId::kMaximumLifeAddedToThorns);
  return SaturatingAdd(amount, Round(target_.Stat(StatId::kMaximumLife) * ofLife));
}

int AttackAttempt::RollReflectDamage(float reflect) const {
  const int amount = SaturatingAdd(Round(mitigated_ * reflect), target_.WholeStat(StatId::kReflectBonusDamage));
  if (!target_.HasPerk(PerkId::kDrakin2)) return amount;
  // The perk's own record holds the base chance, which the racial bonus scales. A success doubles
  // the flat bonus as well: 20 + 5 becomes 50.
  const float chance = use_.racialBonus * SkillDatabase::Instance->GetPerk(PerkId::kDrakin2)->statUpgradeAmount;
  return Helper::RollChance(chance) ? SaturatingMultiply(amount, 2) : amount;
}

void AttackAttempt::ShowAndRecordHit() {
  target_.card.ShowNumber(dealt_, critical_ ? DisplayNumberType::Crit : DisplayNumberType::Damage);
  if (critical_) {
    user_->DataAddCrits(1);
    user_->DataAddHighestCrit(dealt_);
    if (user_.HasLegendary(UniqueEffectId::kChanceToKillOnCrit) &&
        Helper::RollChance(user_.LegendaryShare(UniqueEffectId::kChanceToKillOnCrit))) {
      // A kill here makes the later reactions of the target fall away, since they return early for
      // the dead.
      Execute();
    }
    // Only noted here; the item is thrown once, after the last attempt.
    if (user_.IsInParty()) use_.setsOffUtility = true;
    user_.PleaseGod(GodId::kGodWarfare, ExpGainAmountType::Normal);
  }
  target_->DataAddDamageTaken(dealt_);
  user_->DataAddDamageDealt(dealt_);
}

// A blocked hit explodes too. The blast is a quarter of the melee attack without the fraction, so
// 30 gives 7, and it is not added to dealt_. If it kills, the attempt still counts the kill.
void AttackAttempt::ExplodeFist() {
  if (!user_.HasPerk(PerkId::kHandToHand5)) return;
  target_.Suffer(user_.WholeStat(StatId::kMeleeAttack) / 4, DamageType::Physical);
  PlayBattleSound(SoundId::kExplosion1);
  use_.fistExploded = true;
}

void AttackAttempt::ReactToHit() const {
  if (target_->isDead) return;
  target_.card.PlayAnimation(CardAnimation::Hurt);
  PlayBattleSound(blocked_ ? SoundId::kBlockAttack : SoundId::kHit);
  if (blocked_) {
    use_.ShowEffectOf(AbilityId::kShieldBlock);
    target_->DataAddBlocks(1);
    if (target_.HasPerk(PerkId::kBlock4) && Helper::RollChance(0.5f)) {
      // The attacker stands on both ends, so its own ability comes back at it with the current
      // multiplier as the bonus. The check for equal cards in Counterattack keeps it from
      // countering itself.
      AbilityDatabase::Instance->UseAbility(ability_, multiplier_, user_.card, user_.card);
    }
  }
  // A hit that dealt nothing lets the target sleep on.
  if (dealt_ > 0 && target_.HasStatus(StatusId::kSleep)) target_->RemoveStatusEffect(StatusId::kSleep, false);
}

// Bosses are immune. The kill is not recorded here: Resolve finds the target dead at the end and
// credits it there.
void AttackAttempt::Execute() const {
  if (target_->isDead || target_->isBoss) return;
  PlayBattleSound(SoundId::kUniqueKillChance);
  target_.card.ShowNumber(0, DisplayNumberType::Kill);
  target_->KillCharacter();
}

void AttackAttempt::Plunder() const {
  BattleManager& battle = *BattleManager::Instance;
  // The plain theft is certain and never doubled by the perk, as both share one condition. The
  // stronger theft is separate, so with the perk it takes three items half of the time and two
  // otherwise.
  if (use_.Is(AbilityId::kSteal) || (user_.HasPerk(PerkId::kDaggers1) && Helper::RollChance(0.5f))) {
    battle.StealItem(target_.card, 1);
  }
  if (use_.Is(AbilityId::kStealPlus)) battle.StealItem(target_.card, 2);
  if (use_.Is(AbilityId::kMug)) battle.StealCurrency(target_.card);
}

// Unlike the on-hit effects, these also come with a blocked hit.
void AttackAttempt::SpreadAfflictions() const {
  if (user_.HasPerk(PerkId::kPurpleMagic5) && Helper::RollChance(0.05f)) {
    use_.Inflict(StatusEffectDatabase::Instance->GetRandomStatDownStatusEffect().effectID, StatId::kPurpleMagicMastery);
  }
  target_.RollForUtilityUse(StatId::kChanceToGainUseDamageTaken);
  if (user_.HasPerk(PerkId::kGreenMagic5)) user_->GiveNegativeStatusEffectsToCharacter(*target_);
  if (user_.HasLegendary(UniqueEffectId::kAbilitiesInflictShedChance)) {
    // The share serves as the chance: an amount of 25 inflicts the status one time in four.
    use_.Inflict(StatusId::kShed, StatId::kFistMastery,
                 user_.LegendaryShare(UniqueEffectId::kAbilitiesInflictShedChance));
  }
}

// Runs only when the target was alive as this attempt's damage was about to land, so a later
// attempt on the same body earns nothing.
void AttackAttempt::CreditKill() {
  user_->DataAddKills(1);
  if (user_.HasPerk(PerkId::kHandToHand1)) {
    // The victim's maximum life sets the blast: 400 gives 100 to each card still living. It is
    // dealt directly and not as a new attempt, so it does not lead back into this method.
    const int blast = target_.WholeStat(StatId::kMaximumLife) / 4;
    for (CharacterCard* card : LivingCards(BattleManager::Instance->GetEnemyCharacterCards())) {
      Combatant(*card).Suffer(blast, DamageType::Physical);
      card->UpdateCard();
    }
    PlayBattleSound(SoundId::kExplosion1);
    use_.fistExploded = true;
  }
  // The achievements are for slain monsters only. The first needs a target at full health when the
  // attempt began, the second one that had not used an ability.
  if (!target_->IsMonster()) return;
  AchievementManager& achievements = *AchievementManager::Instance;
  if (targetWasUnharmed_) achievements.CompleteAchievement(AchievementId::kFlyswatter);
  if (target_->DataGetTotalAbilityUsesInt() < 1) achievements.CompleteAchievement(AchievementId::kNope);
}

void AttackAttempt::Counterattack() const {
  // An ability turned back on its own user has one card on both ends, and nobody counters himself.
  if (ability_.ignoreCounters || &user_.card == &target_.card) return;
  target_.card.CheckAndActivateCounterAttackAbilities(ability_, multiplier_, user_.card);
}

}  // namespace qm
