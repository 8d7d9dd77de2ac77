/// What happens to a card's character by the clock: regeneration, and the status effects' beat of one second.

#include "characters/ids/stat_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/time.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/god_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr float kLifeRegenSeconds = 5;
constexpr float kBarrierRegenSeconds = 2;

// One kind of harmful effect and how its tick is shown and dealt.
struct DamageOverTime {
  std::string_view effectID;
  DisplayNumberType number;
  bool animated;
  // Handed to TakeDamage: poison and shed go past the barrier, while burn does not.
  bool ignoresBarrier;
};

// TickDamageOverTime works through these in order, so poison is dealt before shed and burn.
constexpr DamageOverTime kDamageOverTime[] = {
    {StatusId::kPoison, DisplayNumberType::Poison, true, true},
    {StatusId::kShed, DisplayNumberType::Shed, false, true},
    {StatusId::kBurn, DisplayNumberType::Burn, true, false},
};

/// In a battle, only the share that the guild's upgrade allows.
int Regeneration(const Character& character, std::string_view statID, std::string_view combatUpgradeID) {
  // A stat of 20 restores 20 outside battle; inside, with an upgrade bonus of 0.25, it restores 5,
  // and with a bonus of 0 nothing.
  const int amount = character.GetTotalStatInt(statID);
  if (!BattleManager::Instance->isBattleHappening) return amount;
  return Round(amount * GuildManager::Instance->GetBonusFromGuildUpgrade(combatUpgradeID));
}

}  // namespace

void CharacterCard::OnFrame() {
  // Leaving before the timers are advanced freezes them, so a pause neither uses up nor saves up
  // regeneration or ticks.
  if (!ExistsAndIsAlive() || DungeonManager::Instance->currentDungeonState == DungeonState::Display ||
      BattleManager::Instance->IsBattlePaused()) {
    return;
  }
  // Opponents do not regenerate by the clock, but their status effects do tick.
  if (!opponentCard) Regenerate();
  statusEffectTickTimer_ += Time::Delta();
  if (statusEffectTickTimer_ >= 1) {
    // Set to zero instead of lowered by one, so a frame of 2.5 seconds gives a single tick and the
    // rest is dropped.
    statusEffectTickTimer_ = 0;
    TickStatusEffects();
  }
  // Asked again because the tick runs a good deal of other code, and characterOnCard is a member
  // which that code can change.
  if (characterOnCard) characterOnCard->RefreshStatsIfDirty();
}

// Relies on OnFrame having made sure of a living character. The two timers run apart: ten seconds
// bring two helpings of life and five of barrier, give or take the frame lengths.
void CharacterCard::Regenerate() {
  Character& member = *characterOnCard;
  lifeRegenTimer_ += Time::Delta();
  barrierRegenTimer_ += Time::Delta();
  if (lifeRegenTimer_ >= kLifeRegenSeconds) {
    lifeRegenTimer_ = 0;
    member.RestoreLife(Regeneration(member, StatId::kLifeRegen, GuildUpgradeId::kLifeRegenCombat), false);
    UpdateCard();
  }
  if (barrierRegenTimer_ >= kBarrierRegenSeconds) {
    barrierRegenTimer_ = 0;
    member.RestoreBarrier(Regeneration(member, StatId::kBarrierRegen, GuildUpgradeId::kBarrierRegenCombat), false);
    UpdateCard();
  }
}

void CharacterCard::TickStatusEffects() {
  // A copy of its own, so that the steps further down still speak of the same character if
  // characterOnCard changes on the way.
  const CharacterPtr character = characterOnCard;
  TickDamageOverTime();
  // A strength that rounds to zero, as when the effect is absent, restores nothing and shows no
  // number.
  if (const int life = Round(character->GetStatusEffectStrength(StatusId::kRegenLife))) RestoreLife(life, true);
  if (const int barrier = Round(character->GetStatusEffectStrength(StatusId::kRegenBarrier))) {
    RestoreBarrier(barrier, true);
  }
  SpreadPoison();
  SufferPartyCurse();
  // Comes after the effects have acted, so one that runs out here has still had its last beat.
  character->TickDownAllStatusEffects();
  CheckOnDeadPartyMembersAndRevive();
  UpdateCard();
  // Status effects can also kill between battles, and this is where such a death leads to the
  // check for a lost party.
  if (character->IsAdventurer() && character->isDead && !BattleManager::Instance->isBattleHappening &&
      !BattleManager::Instance->hasPlayerTeamLost) {
    DungeonManager::Instance->CheckPartyWipe();
  }
}

void CharacterCard::TickDamageOverTime() {
  Character& character = *characterOnCard;
  for (const DamageOverTime& kind : kDamageOverTime) {
    const auto effect = character.GetCurrentStatusEffect(kind.effectID);
    if (!effect) continue;
    const int amount = effect->GetTickDamage();
    if (kind.animated) ShowEffect(effect->statusEffectInfo->effectAnimation);
    // With this unique effect the poison's damage is given back as life, and TakeDamage is not
    // called for it. Shed and burn still hurt.
    if (kind.effectID == StatusId::kPoison &&
        character.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kRegenLifeWhenPoisoned)) {
      RestoreLife(amount, true);
    } else {
      ShowNumber(amount, kind.number);
      character.TakeDamage(amount, DamageType::StatusEffect, 0, kind.ignoresBarrier);
    }
    // Gained for every kind that ticks, including poison that healed, so a character both poisoned
    // and burning brings two gains a second.
    GodsManager::Instance->GainGodExp(GodId::kGodDeath, ExpGainAmountType::Little, 0, true);
  }
}

void CharacterCard::SpreadPoison() const {
  const Character& holder = *characterOnCard;
  if (!holder.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kGivePoisonStacksEverySecond) ||
      holder.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kCannotGiveStatusEffects) ||
      !BattleManager::Instance->isBattleHappening) {
    return;
  }
  // The pick can come back empty, in which case nobody is poisoned this second.
  if (CharacterCard* victim = BattleManager::Instance->GetRandomOpponentTarget()) {
    Combatant(*victim).Receive(StatusId::kPoison, holder.GetTotalStatFloat(StatId::kBlackMagicMastery),
                               Random::Range(1, 4));
  }
}

// The percentages are summed over the party, but the harm falls on whichever card is ticking,
// opponents included. A sum of 2 asks OfLife for 0.02, and the barrier is passed by.
void CharacterCard::SufferPartyCurse() {
  const float percent =
      DungeonManager::GetTotalUniqueLegendaryEffectsInParty(UniqueEffectId::kEveryoneTakesLifeDamagePerSecond);
  if (percent <= 0) return;
  const int amount = Combatant(*this).OfLife(percent / 100);
  characterOnCard->TakeDamage(amount, DamageType::StatusEffect, 0, true);
  ShowEffect(StatusEffectDatabase::Instance->RequireStatusEffect(StatusId::kPoison).effectAnimation);
  ShowNumber(amount, DisplayNumberType::Poison);
  GodsManager::Instance->GainGodExp(GodId::kGodDeath, ExpGainAmountType::Normal, 0, true);
}

void CharacterCard::CheckOnDeadPartyMembersAndRevive() {
  if (!ExistsAndIsAlive() || !BattleManager::Instance->IsAnyAllyDead()) return;
  for (const Ref<AbilityCard>& slot : abilityCards) {
    if (slot->IsUsable() && slot->IsAbilityReady() &&
        slot->GetAbility()->HasUniqueAbilityEffect(UniqueAbilityEffect::ReviveTarget)) {
      // Returning after the first ready revival keeps any other for a later tick, so one card does
      // not spend two in the same second.
      return slot->UseAbility();
    }
  }
}

}  // namespace qm
