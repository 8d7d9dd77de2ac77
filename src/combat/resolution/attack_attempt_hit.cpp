/// An attempt that was not dodged, up to the damage it deals.

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/attack_attempt.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeoning_menu.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Takes the place of the target's whole block chance, doubling included, while a holder of kBlock5
// has a quarter of its life or less.
constexpr float kLastStandBlockChance = 0.9f;
/// The stacks of shed from which a target counts as bled dry.
constexpr int kDeepShedStacks = 20;

// The draw comes from the negative pool, so an effect marked unobtainable or barred from random
// lists can't turn up. The reference points into the definition itself, not into a temporary, and
// stays usable after the call.
const std::string& RandomAilment() { return StatusEffectDatabase::Instance->GetRandomNegativeStatusEffect().effectID; }

}  // namespace

// One stack of kDouble takes the whole hit. Clearing canDamage_ is what makes DealDamage return
// before TakeDamage; damage_ alone wouldn't do, since ApplyOnHitBehaviours can write it again for
// kExecute.
void AttackAttempt::StrikeDouble() {
  if (!target_.HasStatus(StatusId::kDouble)) return;
  target_->RemoveStacksOfStatusEffect(StatusId::kDouble, 1);
  canDamage_ = false;
  damage_ = 0;
}

// The early returns rule a block out before any roll, so blocked_ is written only for a hit that
// could be blocked.
void AttackAttempt::RollBlock() {
  if (ability_.cannotBeBlocked || ability_.damageType == DamageType::StatusEffect) return;
  if (use_.weapon == SubItemType::Lance && user_.HasPerk(PerkId::kLances4)) return;
  if (target_.HasLegendary(UniqueEffectId::kCannotBlock)) return;
  const bool hasGuard = IsPhysical() ? target_->CanBlockPhysical() : target_->CanBlockMagical();
  // kTwoHanding1 lets a target roll even though it has no guard against this kind of damage.
  if (!hasGuard && !target_.HasPerk(PerkId::kTwoHanding1)) return;

  float chance = target_.Stat(IsPhysical() ? StatId::kPhysicalBlockChance : StatId::kMagicalBlockChance);
  // The order matters: the doubling comes first and the low-life chance then overwrites it. A
  // chance of 0.3 doubles to 0.6, but at 25% life or below with kBlock5 it is 0.9.
  if (target_.card.CheckOnBlockAbilities()) chance *= 2;
  if (target_.HasPerk(PerkId::kBlock5) && target_->GetLifeToMaxLifeRatio() <= 0.25f) chance = kLastStandBlockChance;
  blocked_ = Helper::RollChance(chance);
  if (!blocked_) return;

  // A blocked hit keeps a quarter of its damage, so 200 becomes 50. Everything below is a reward
  // for a block that succeeded.
  damage_ /= 4;
  AbilityDatabase::GainSkillExp(SkillId::kBlock, ExpGainAmountType::Normal, target_.card);
  // The healing is a tenth of the maximum, not of the damage stopped: a target with 500 maximum
  // life regains 50. kBlock2 answers physical hits with life, kBlock1 magical ones with barrier.
  if (IsPhysical() && target_.HasPerk(PerkId::kBlock2)) target_.card.RestoreLife(target_.OfLife(0.1f), true);
  if (IsMagical() && target_.HasPerk(PerkId::kBlock1)) target_.card.RestoreBarrier(target_.OfBarrier(0.1f), true);
  target_.card.ActivateOnBlockAbilities();
  target_.RollForUtilityUse(StatId::kChanceToGainUseBlock);
  target_.PleaseGod(GodId::kGodProtection, ExpGainAmountType::High);
}

// The conditions are independent of one another, so a single hit can inflict several ailments, and
// each random ailment is a fresh draw. It acts on the combatants and leaves the attempt's own
// fields alone.
void AttackAttempt::InflictOnHitEffects() const {
  use_.InflictListedEffects(true);
  if (use_.Has(UniqueAbilityEffect::RemoveAllPositiveStatusEffects)) target_->RemoveAllPositiveStatusEffects();
  if (user_.HasPerk(PerkId::kHandToHand4) && user_->IsUnarmed()) {
    use_.Inflict(StatusId::kDizzy, StatId::kFistMastery, 0.25f);
  }
  if (user_.HasLegendary(UniqueEffectId::kRandomNegativeStatusEffect) &&
      Helper::RollChance(user_.LegendaryShare(UniqueEffectId::kRandomNegativeStatusEffect))) {
    use_.Inflict(RandomAilment(), StatId::kDaggerMastery);
  }
  if (use_.Has(UniqueAbilityEffect::GiveRandomNegativeStatusEffect)) {
    use_.Inflict(RandomAilment(), StatId::kBlackMagicMastery);
  }
  if (use_.IsMelee() && user_.HasPerk(PerkId::kPurrkin2) && user_->IsUnarmed()) {
    use_.Inflict(StatusId::kShed, StatId::kFistMastery, 0.2f * use_.racialBonus);
  }
  if (user_.HasPerk(PerkId::kAxes2)) use_.Inflict(StatusId::kShed, StatId::kAxeMastery);
  if (use_.weapon == SubItemType::Club && user_.HasPerk(PerkId::kClubs4) && Helper::RollChance(0.25f)) {
    target_.card.ResetDelayOfRandomAbility();
  }
  if (user_.HasPerk(PerkId::kBlackMagic4)) use_.Inflict(StatusId::kPoison, StatId::kBlackMagicMastery);
  if (use_.IsSpell() && user_.HasPerk(PerkId::kBlackMagic5)) use_.Inflict(RandomAilment(), StatId::kBlackMagicMastery);
}

// The shed stacks are counted once at the top, so kExecute and the legendary bonus below go by the
// same verdict.
void AttackAttempt::ApplyOnHitBehaviours() {
  const bool bledDry = target_.Stacks(StatusId::kShed) >= kDeepShedStacks;
  if (use_.Is(AbilityId::kExecute)) {
    // kExecute ignores the damage worked out so far. With 1000 maximum life and 600 maximum
    // barrier, half is 800 and the hit is 80; below 20 stacks of shed it is 0.
    const float half =
        target_.WholeStat(StatId::kMaximumLife) * 0.5f + target_.WholeStat(StatId::kMaximumBarrier) * 0.5f;
    damage_ = bledDry ? Round(half) / 10 : 0;
  }
  // Runs after kExecute has set its damage and so raises that too: a share of 0.5 turns 80 into
  // 120.
  if (bledDry && user_.HasLegendary(UniqueEffectId::kOffensiveAbilitiesTargetAllEnemies)) {
    damage_ = Round((user_.LegendaryShare(UniqueEffectId::kOffensiveAbilitiesTargetAllEnemies) + 1) * damage_);
  }
  if (use_.Has(UniqueAbilityEffect::ActivateMeleeAbilityOnUse)) {
    user_.card.ActivateARandomAbilityByType(AbilityType::MeleeAttack, ability_.abilityID);
  }
  if (use_.Has(UniqueAbilityEffect::ActivateMagicAbilityOnUse)) {
    user_.card.ActivateARandomMagicAbility(ability_.abilityID);
  }
  if (use_.Has(UniqueAbilityEffect::DestroyBarrierComplety)) {
    // The party receives the amount of barrier the target still has, so this must come before the
    // barrier is set to zero.
    if (use_.Is(AbilityId::kBarrierEnd) && target_->barrierCurrent > 0) {
      DungeoningMenu::Instance->RestoreBarrierToEntireParty(target_->barrierCurrent);
    }
    target_->SetBarrierToZero();
  }
  if (target_.HasStatus(StatusId::kHidden)) target_->RemoveStatusEffect(StatusId::kHidden, false);
}

// Works out how much of the target's defence counts. Starting from 1 with a guild bonus of 0.1, a
// physical critical hit by a holder of kLances2 and kLances5 goes to 0.9, then 0.65, then 0.325 if
// the pierce share is 0.
float AttackAttempt::GetDefenseScale() const {
  float scale = ability_.defenderDefenseScale -
                GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kDamagePenetration);
  if (use_.IsSpell()) {
    if (user_.card.CanIgnoreMagidDefenseWithStaffPerk()) {
      // This sets the scale instead of lowering it, and the else keeps kStaves4 from taking a
      // further 0.25 off.
      scale = 0;
    } else if (use_.weapon == SubItemType::Staff && user_.HasPerk(PerkId::kStaves4)) {
      scale -= 0.25f;
    }
  }
  if (IsPhysical()) {
    if (user_.HasPerk(PerkId::kLances2)) scale -= 0.25f;
    scale -= user_.LegendaryShare(UniqueEffectId::kAbilitiesHavePhysicalPierce);
    // Halving comes after the subtractions; done earlier, it would leave a larger scale.
    if (critical_ && user_.HasPerk(PerkId::kLances5)) scale /= 2;
  }
  // This amount is a share of life already.
  const float almostDead =
      user_->GetUniqueLegendaryEffectAmount(UniqueEffectId::kIgnorePhysicalDefenseIfEnemyAlmostDead);
  // Overrides everything above. With an amount of 0.2, a target at 15% life gets a scale of 0. The
  // comparison is strict, so an amount of 0 doesn't match even a target with no life left.
  return target_->GetLifeToMaxLifeRatio() < almostDead ? 0 : scale;
}

// The sources are tried in turn and the first success settles it. kLances1 with a legendary share
// of 0.2 gives 1 - 0.5 * 0.8, or 0.6; an ability with IgnoreBarrier needs no luck.
bool AttackAttempt::RollIgnoreBarrier() const {
  return (user_.HasPerk(PerkId::kLances1) && Helper::RollChance(0.5f)) ||
         (user_.HasLegendary(UniqueEffectId::kChanceToIgnoreBarrier) &&
          Helper::RollChance(user_.LegendaryShare(UniqueEffectId::kChanceToIgnoreBarrier))) ||
         use_.Has(UniqueAbilityEffect::IgnoreBarrier);
}

void AttackAttempt::DealDamage() {
  // Recorded before any damage and before the early return, so it holds the state ahead of the hit
  // even for an attempt that deals nothing.
  targetWasAlive_ = !target_->isDead;
  const float defenseScale = GetDefenseScale();
  if (!canDamage_) return;

  target_.PleaseGod(GodId::kGodProtection, ExpGainAmountType::Normal);
  // Must be read before TakeDamage, as the loss further down is the difference between the two
  // readings.
  const int barrierBefore = target_->barrierCurrent;
  const DamageResult result = target_->TakeDamage(damage_, ability_.damageType, defenseScale, RollIgnoreBarrier());
  dealt_ = Extensions::ToCappedInt(result.dealt);
  mitigated_ = result.prevented;
  Log(dealt_, blocked_ ? DungeonLogAbilityHitEffect::Blocked : DungeonLogAbilityHitEffect::Hit);

  // A barrier that falls from 80 to 20 has lost 60, and kClubs2 returns 15 life. If the barrier
  // didn't shrink, the difference is below 1 and nothing is restored.
  const int barrierLost = std::min(barrierBefore - target_->barrierCurrent, kGreatestHit);
  if (barrierLost >= 1 && user_.HasPerk(PerkId::kClubs2)) user_.card.RestoreLife(Round(barrierLost * 0.25f), true);
}

}  // namespace qm
