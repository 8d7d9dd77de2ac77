/*
 * Carries one attempt of an attack from the damage estimate to the death or counterattack that
 * ends it. The power of the use is turned into damage, which a critical hit may replace and the
 * target's racial perks may then cut. A dodge skips the blow and rewards the target instead;
 * otherwise the blow lands and its consequences follow, reading the damage dealt and whether it
 * was blocked. Results that outlast the attempt, such as a dodge, are written to the shared use,
 * where the follow-ups after the last attempt find them.
 */
#include "combat/resolution/attack_attempt.h"

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {

void AttackAttempt::Resolve() {
  Aim();
  // The result is kept and acted on only after the next two steps, so a dodged attempt still rolls
  // its critical and spends what that roll uses up.
  const bool dodged = RollDodge();
  RollCritical();
  SoftenByTargetRace();

  if (dodged) {
    Dodge();
  } else {
    StrikeDouble();
    RollBlock();
    // A block withholds the on-hit effects here and the stealing of life and barrier below.
    // Damage, retaliation and the rest still run.
    if (!blocked_) {
      InflictOnHitEffects();
      ApplyOnHitBehaviours();
    }
    DealDamage();
    AbilityDatabase::GainArmorExp(target_.card);
    if (!blocked_) StealLifeAndBarrier();
    SufferRetaliation();
    user_.card.PlayAnimation(CardAnimation::Attack);
    ShowAndRecordHit();
    ExplodeFist();
    ReactToHit();
    // Measured after the damage and the exploding fist, and a target at exactly a quarter of its
    // life is included.
    if (use_.Has(UniqueAbilityEffect::KillIfLessThanQuarterLife) && target_->GetLifeToMaxLifeRatio() <= 0.25f) {
      Execute();
    }
    Plunder();
    SpreadAfflictions();
  }

  // A dodged attempt never sets targetWasAlive_, so against a target already dead it ends here
  // without a kill.
  if (!target_->isDead) {
    Counterattack();
  } else if (targetWasAlive_) {
    CreditKill();
  }
}

void AttackAttempt::Aim() {
  const auto isMirrored = [this] {
    return target_.card.CheckIfSpecificAbilityIsReady(AbilityId::kReflectMagic) ||
           target_.card.CheckIfSpecificAbilityIsReady(AbilityId::kReflectMagicPlus);
  };
  // A ready mirror takes away only magical damage; physical attacks ignore it. An ability of any
  // other damage type deals no direct damage.
  canDamage_ = (IsPhysical() || (IsMagical() && !isMirrored())) &&
               !user_.HasLegendary(UniqueEffectId::kYouCannotDealDirectDamage);
  // Has to be read before the blow, because the credit for a kill asks whether the target was
  // still at full health.
  targetWasUnharmed_ = target_->IsCharacterPerfectlyHealthy();

  // Bonuses are added up, not multiplied together. Before the guild's share, the sword perk and
  // the stronger slash make 1 + 0.25 + 0.5 = 1.75, so a power of 100 becomes 175.
  if (target_->isElite || target_->isBoss) {
    multiplier_ += GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kDropRateElitesAndBosses);
    if (user_.HasPerk(PerkId::kSwords2)) multiplier_ += 0.25f;
    if (use_.Is(AbilityId::kEliteSlash)) multiplier_ += 0.25f;
    if (use_.Is(AbilityId::kEliteSlashPlus)) multiplier_ += 0.5f;
  }
  if (use_.weapon == SubItemType::Sword && user_.HasPerk(PerkId::kSwords4) && target_->IsCharacterInjured()) {
    multiplier_ += 0.25f;
  }
  // The racial bonus counts twice, in the chance and in the gain: at 2 there is a 20 percent
  // chance of adding 0.5.
  if (use_.IsMelee() && user_.HasPerk(PerkId::kWoolkin1) && Helper::RollChance(0.1f * use_.racialBonus)) {
    multiplier_ += 0.25f * use_.racialBonus;
  }
  damage_ = Round(multiplier_ * use_.power);
}

bool AttackAttempt::RollDodge() const {
  // A roll equal to the hit chance already dodges: against a hit chance of 0.9, a roll of 0.9 or
  // more gets away.
  bool dodged = AbilityDatabase::GetDodgeRoll(*target_) >= use_.hitChance;
  if (target_.card.CanDodgeWithGhostlyRags()) dodged = true;

  // The present hit is counted in. With the barrier up and two hits behind it, the target dodges
  // the third, since 3 % 3 is 0; without a barrier it dodges the second.
  const int everyNthHit = target_->barrierCurrent > 0 ? 3 : 2;
  if (target_.HasPerk(PerkId::kFaekin1) && (target_->timesHitThisBattle + 1) % everyNthHit == 0) {
    target_->RegisterHitTaken();
    dodged = true;
  }
  return dodged;
}

// Damage is worked out afresh from the power. A power of 100 crits for 200, or 300 with the
// legendary effect, even if the multiplier had raised it to 175.
void AttackAttempt::RollCritical() {
  float chance = use_.CritChance();
  if (user_.card.CritAfterDodging()) {
    // The reward for an earlier dodge is good for one attempt, so it is cleared as soon as it is
    // used.
    user_.card.SetDodgeCrit(false);
    chance = 1;
  }
  // The perks are asked only when the plain roll has failed.
  critical_ = chance >= AbilityDatabase::GetCritRoll(*user_) || IsCriticalByPerk();
  if (!critical_) return;

  // A critical hit forgoes the multiplier.
  damage_ = Round((user_.HasLegendary(UniqueEffectId::kCritsDoTripleDamage) ? 3.0f : 2.0f) * use_.power);
  user_.RollForUtilityUse(StatId::kChanceToGainUseCrit);
}

bool AttackAttempt::IsCriticalByPerk() const {
  // All three are asked, whatever the others say, so that both counters keep their rhythm.
  const bool bySword = user_.HasPerk(PerkId::kSwords1) && target_->IsCharacterInjured() && Helper::RollChance(0.25f);
  const bool byDagger = user_.card.CanCritWithDaggerPerk();
  const bool byRedMagic = user_.card.CanCritWithRedMagicPerk();
  return bySword || byDagger || byRedMagic || user_.HasLegendary(UniqueEffectId::kAlwaysCrit) ||
         (!IsPhysical() && user_.HasLegendary(UniqueEffectId::kMagicAbilitiesAlwaysCrit)) ||
         (ability_.IsACounterAttackAbility() && user_.HasLegendary(UniqueEffectId::kCounterattacksCrit)) ||
         user_.HasStatus(StatusId::kHidden);
}

// Comes after the critical roll, so that it also cuts critical damage; before it, the critical
// would overwrite the reduction.
void AttackAttempt::SoftenByTargetRace() {
  if (target_.HasPerk(PerkId::kWoolkin2) && Helper::RollChance(0.1f * use_.racialBonus)) damage_ = 1;
  if (target_->barrierCurrent >= 1 && target_.HasPerk(PerkId::kKitkin2) &&
      Helper::RollChance(0.25f * use_.racialBonus)) {
    // Halving drops the fraction, so 7 becomes 3, and the lower bound keeps a damage of 1 from
    // becoming 0.
    damage_ = std::clamp(damage_ / 2, 1, kGreatestHit);
  }
}

void AttackAttempt::Dodge() {
  // The target is named as its own giver, unlike with the haste below, which comes from nobody.
  const auto gainOwnEffect = [this](std::string_view statusID, std::string_view statID) {
    AbilityDatabase::AddStatusEffect(*target_, *target_, statusID, statID, 1, 1);
  };

  AbilityDatabase::GainSkillExp(SkillId::kDodge, ExpGainAmountType::Normal, target_.card);
  target_.PleaseGod(GodId::kGodProtection, ExpGainAmountType::High);
  Log(0, DungeonLogAbilityHitEffect::Miss);

  if (target_.HasPerk(PerkId::kDodge1)) {
    target_.card.RestoreLife(target_.Level(), true);
    target_.card.RestoreBarrier(target_.Level(), true);
  }
  if (target_.HasPerk(PerkId::kDodge2)) target_.Receive(StatusId::kHaste, target_.Stat(StatId::kGreenMagicMastery));
  if (target_.HasPerk(PerkId::kDodge5)) gainOwnEffect(StatusId::kDouble, StatId::kGreenMagicMastery);

  user_.card.PlayAnimation(CardAnimation::Attack);
  target_.card.ShowNumber(0, DisplayNumberType::Miss);
  // Stored on the dodger's card until its own next critical roll. It is set before the target gets
  // its chance to counterattack.
  target_.card.SetDodgeCrit(true);
  if (target_.HasPerk(PerkId::kDaggers2)) gainOwnEffect(StatusId::kHidden, StatId::kDaggerMastery);

  use_.wasDodged = true;
  target_->DataAddDodges(1);
  user_->DataAddMisses(1);
}

void AttackAttempt::Log(int amount, DungeonLogAbilityHitEffect effect) const {
  DungeonManager::Instance->DrawUseAbilityToDungeonLog(*user_, *target_, ability_, amount, effect);
}

}  // namespace qm
