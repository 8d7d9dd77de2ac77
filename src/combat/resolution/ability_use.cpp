/// The course of a use, its preparation, and the steps that all attempts share.

#include "combat/resolution/ability_use.h"

#include <algorithm>

#include "characters/definitions/stat_info.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/attack_attempt.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Limits only what the target's level adds, not the power as a whole.
constexpr int kMostPowerFromTargetLevel = 9999;

// Alone and in a party, different upgrades count. The party's is multiplied by its size: an
// upgrade worth 0.02 gives four members 0.08 each.
float PartyPowerBonus() {
  const GuildManager& guild = *GuildManager::Instance;
  const int members = DungeonManager::Instance->GetCurrentPartySize();
  if (members == 1) return guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kIncreasedAbilityPowerAlone);
  return guild.GetBonusFromGuildUpgrade(GuildUpgradeId::kIncreasedAbilityPowerParty) * members;
}

}  // namespace

// Members are initialised in the order of their declaration, so user must stay declared before
// weapon and racialBonus, which are read through it. Both are taken once and hold for the whole
// use.
AbilityUse::AbilityUse(const AbilityInfo& usedAbility, float powerBonus, CharacterCard& userCard,
                       CharacterCard& targetCard)
    : ability(usedAbility),
      user(userCard),
      target(targetCard),
      weapon(WeaponTypeOf(*user)),
      racialBonus(user->GetRacialPerkBonus(true)),
      bonus_(powerBonus) {}

// The number of attempts is fixed by Prepare, so statuses gained or lost on the way don't change
// it. What follows the loop happens once per use, however many attempts there were.
void AbilityUse::Resolve() {
  Prepare();
  for (int attempt = 0; attempt < attempts_; ++attempt) {
    if (IsMelee() || IsSpell()) {
      AttackAttempt(*this).Resolve();
    } else if (ability.abilityType == AbilityType::Heal) {
      AttemptHeal();
    } else {
      AttemptSupport();
    }
    EndAttempt();
  }
  LowerTargetStats();
  SetOffOtherSlots();
  DelayTarget();
  ChainLightning();
  ShowAnimations();
  ThrowUtility();
}

// The order matters. Shell is given first because GetBasePower may count its stacks. Power and hit
// chance are settled before the opening effects, which therefore don't change them, while
// CountAttempts comes last and sees any kCascade those effects gave the user.
void AbilityUse::Prepare() {
  if (Has(UniqueAbilityEffect::GainStacksOfShellBeforeAbilityActivates)) user.Receive(StatusId::kShell, 0, 2);
  const int basePower = GetBasePower();
  AddSituationalBonuses();
  // Base power 40 with bonuses of 0.5 in all makes 60.
  power = healing_ = Round((bonus_ + 1) * basePower);
  hitChance = AbilityDatabase::CalculateHitChance(ability, *user, *target, weapon);
  ApplyOpeningEffects();
  user->DataAddAbilityUse(ability.abilityID, 1);
  attempts_ = CountAttempts();
}

// The steps build on each other, so their order shows in the result: the share of the target's
// life replaces what came before, shell stacks then multiply, and life steal is added last,
// unmultiplied.
int AbilityUse::GetBasePower() const {
  int amount = ability.GetPower(*user);
  // Only for attacks across the two sides; an attack on one's own side gets nothing from the
  // target's level.
  if (user.IsInParty() != target.IsInParty() && (IsMelee() || IsSpell()) && user.HasPerk(PerkId::kPurpleMagic2)) {
    amount = SaturatingAdd(amount, std::min(target.Level(), kMostPowerFromTargetLevel));
  }
  if (Has(UniqueAbilityEffect::DealQuarterCurrentLifeAndBarrierAsDamage)) {
    // A target with 300 life and 100 barrier gives 75 + 25 = 100, or 10 if it is a boss. The clamp
    // keeps at least 1 for a target with almost nothing left.
    amount = Round(target->lifeCurrent * 0.25f + target->barrierCurrent * 0.25f);
    amount = std::clamp(target->isBoss ? amount / 10 : amount, 1, kGreatestHit);
  }
  if (Has(UniqueAbilityEffect::StrikeLightningDependingOnShellStacks)) {
    // Ten stacks make 50 into 55.
    amount = Round((user.Stacks(StatusId::kShell) * 0.01f + 1) * amount);
  }
  if (weapon == SubItemType::Axe && user.HasPerk(PerkId::kAxes4)) {
    amount = SaturatingAdd(amount, user.WholeStat(StatId::kLifeSteal));
  }
  return amount;
}

// All bonuses are summed and applied to the base power once, not multiplied with each other: a
// user weakened by 0.2 against a target vulnerable by 0.3 comes out at +0.1.
void AbilityUse::AddSituationalBonuses() {
  if (user.IsInParty()) bonus_ += PartyPowerBonus();
  if (Has(UniqueAbilityEffect::DoubleDamageIfEnemyFullLifeOrBarrier) &&
      (target->GetLifeToMaxLifeRatio() >= 1 || target->GetBarrierToMaxBarrierRatio() >= 1)) {
    // Adds one whole base power. With other bonuses of 0.5 the factor goes from 1.5 to 2.5.
    bonus_ += 1;
  }
  if (Has(UniqueAbilityEffect::BonusPowerFromTargetStatusesAndStacks)) {
    // Five statuses and stacks add 0.1.
    bonus_ += 0.02f * target->GetTotalNumberOfStatusesAndStacks();
  }
  bonus_ -= user.Strength(StatusId::kWeak);
  bonus_ += target.Strength(StatusId::kVulnerable);
  if (IsSpell()) bonus_ += target.Strength(StatusId::kBurn);
  if (IsMelee()) bonus_ += target.Strength(StatusId::kShed);
  bonus_ += user.Strength(StatusId::kConfident);
}

// The two calls pass opposite side flags, both taken from whether the user is a monster, so the
// same code serves either side. The user is handed on as the giver.
void AbilityUse::ApplyOpeningEffects() const {
  if (Is(AbilityId::kRoarPlus)) {
    DungeonManager::AddStatusEffectsOnAll(user->IsMonster(), StatusId::kWeak, user.Stat(StatId::kClubMastery), 1,
                                          &*user);
  }
  if (Has(UniqueAbilityEffect::GiveRandomPositiveStatusEffect)) {
    const StatusEffectInfo& blessing = StatusEffectDatabase::Instance->GetRandomPositiveStatusEffect();
    DungeonManager::AddStatusEffectOnRandomAlly(!user->IsMonster(), blessing.effectID,
                                                user.Stat(StatId::kGreenMagicMastery), 1, &*user);
  }
}

// Each condition adds one attempt of its own. A magical spell with one attempt, cast under
// kCascade at a target with the legendary effect, is tried three times.
int AbilityUse::CountAttempts() const {
  int count = ability.attemptsPerTarget;
  if (user.HasStatus(StatusId::kCascade)) ++count;
  if (Is(AbilityId::kLightning) && user.HasLegendary(UniqueEffectId::kMagicAbilitiesHaveLightning)) ++count;
  if (IsSpell() && ability.damageType == DamageType::Magical &&
      target.HasLegendary(UniqueEffectId::kEnemyMagicAbilitiesTargetYouTwice)) {
    ++count;
  }
  return count;
}

void AbilityUse::AttemptSupport() const {
  // With false, an effect marked to fall on the user instead still goes to the target.
  InflictListedEffects(false);
  if (ability.abilityType == AbilityType::Charge) user.card.ChargeAllAbilities(power);
  if (ability.abilityType == AbilityType::Imbue) user.card.ImbueAllAbilities(power);
  if (Has(UniqueAbilityEffect::RemoveAllNegativeStatusEffects)) target->RemoveAllNegativeStatusEffects(true);
  user.card.PlayAnimation(CardAnimation::Attack);
}

void AbilityUse::EndAttempt() const {
  user.card.UpdateCard();
  target.card.UpdateCard();

  int life = user.HasPerk(PerkId::kAxes1) ? user.OfLife(0.01f) : 0;
  int barrier = user.HasPerk(PerkId::kStaves1) ? user.OfBarrier(0.01f) : 0;
  if (user.HasPerk(PerkId::kWhiteMagic4)) {
    life += user.OfLife(0.02f);
    barrier = user.OfBarrier(0.02f);
  }
  if (life > 0) user.card.RestoreLife(life, true);
  if (barrier > 0) user.card.RestoreBarrier(barrier, true);

  // Attacking ends hiding after the first attempt, so later attempts of the same use are made in
  // the open. The hiding abilities are excepted, or they would remove the very status they give.
  if (user.HasStatus(StatusId::kHidden) && !Is(AbilityId::kHide) && !Is(AbilityId::kHidePlus)) {
    user->RemoveStatusEffect(StatusId::kHidden, false);
  }
  // Runs for each attempt, so a use with more attempts pleases the god more often. Whatever isn't
  // melee, support included, counts for knowledge.
  user.PleaseGod(IsMelee() ? GodId::kGodWarfare : GodId::kGodKnowledge, ExpGainAmountType::Little);
}

float AbilityUse::CritChance() const {
  // Any damage type other than physical takes the magic chance.
  return user.Stat(ability.damageType == DamageType::Physical ? StatId::kMeleeCritChance : StatId::kMagicCritChance);
}

// Gives one stack by way of the database, so the perks and bars that apply to given statuses hold
// here too.
void AbilityUse::Inflict(std::string_view statusID, std::string_view statID, float chance) const {
  AbilityDatabase::AddStatusEffect(*user, *target, statusID, statID, 1, chance);
}

void AbilityUse::InflictListedEffects(bool mayTurnOnUser) const {
  for (const InflictedStatusEffect& effect : ability.statusEffectsInflicted) {
    // An effect without a stat of its own passes an empty id.
    const std::string_view statID = effect.statBonus ? effect.statBonus->statID : std::string_view();
    AbilityDatabase::AddStatusEffect(*user, mayTurnOnUser && effect.inflictSelfInstead ? *user : *target,
                                     effect.statusEffect->effectID, statID, effect.stacks, effect.inflictChance);
  }
}

// Borrows the animation of another ability by its id and shows it on the target's card; that
// ability isn't used.
void AbilityUse::ShowEffectOf(std::string_view abilityID) const {
  target.card.ShowEffect(AbilityDatabase::Instance->GetAbility(abilityID).AbilityEffectAnimation);
}

}  // namespace qm
