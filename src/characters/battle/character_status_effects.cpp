// The status effects on a Character: who may gain one and how strongly, and how they are lost. A character that has
// been set up is never without an effect, for "okay" stands in when there is no other.

#include <algorithm>
#include <iterator>

#include "characters/character.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_types.h"
#include "combat/ids/status_ids.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "frame/gameplay_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

using StatusList = std::vector<std::shared_ptr<CurrentStatusEffect>>;

// Used when there is no giver, or when the effect names no stat to scale with.
constexpr int kDefaultStackDamage = 10;
constexpr float kLegacyStackDamageShare = 0.01f;
constexpr float kGreenMagicDurationFactor = 1.25f;
constexpr float kImpkinResistChance = 0.5f;
constexpr float kDoomShareOfMaximum = 0.25f;
constexpr float kFastestHaste = 0.5f;

const std::string& IdOf(const CurrentStatusEffect& effect) { return effect.statusEffectInfo->effectID; }

/// "okay" and "ko" only say how the character is: nothing refuses or resists them, and they are not counted.
bool IsConditionMarker(const StatusEffectInfo& info) {
  return info.effectID == StatusId::kOkay || info.effectID == StatusId::kKo;
}

// "ko" is left out by name, so that the random cure, the handing over and the count of ailments
// all pass it by.
bool IsAilment(const std::shared_ptr<CurrentStatusEffect>& effect) {
  return !effect->statusEffectInfo->positiveEffect && IdOf(*effect) != StatusId::kKo;
}

// The copy shares ownership, so callers can remove effects from the character while they still
// walk through or read this list.
StatusList AilmentsAmong(const StatusList& effects) {
  StatusList ailments;
  std::ranges::copy_if(effects, std::back_inserter(ailments), IsAilment);
  return ailments;
}

bool UsesDoTEntries(bool isDoT) { return isDoT && !GameplayManager::Instance->UseLegacyDoTSystem; }

float GuildStatusBonus(std::string_view upgradeID) {
  return GuildManager::Instance->GetBonusFromGuildUpgrade(upgradeID);
}

// The result is used three times for one effect: it scales down the chance, and is subtracted from
// both the strength and the duration factor. Positive effects are not resisted.
float ResistanceTo(const Character& target, const StatusEffectInfo& info) {
  if (info.positiveEffect || info.resistanceStat == StatusEffectResistanceStat::None) return 0;
  return target.GetTotalStatFloat(info.resistanceStat == StatusEffectResistanceStat::AilmentResistance
                                      ? StatId::kAilmentResistance
                                      : StatId::kControlResistance);
}

// The legendary effect keeps out blessings and ailments alike, Toxic only blessings.
// AddStatusEffect does not ask this for markers.
bool RefusesStatus(const Character& target, const StatusEffectInfo& info) {
  return target.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kCannotGainStatusEffects) ||
         (info.positiveEffect && target.HasStatusEffect(StatusId::kToxic));
}

// A blessing needs one plain roll. For an ailment with chance 1, a guild bonus of 0.1 and a
// resistance of 0.3, the roll is at 0.9 * 0.7 = 0.63; an Impkin with a racial bonus of 1 then
// shrugs off half of those that pass.
bool StatusTakesHold(const Character& target, const StatusEffectInfo& info, float chance) {
  if (info.positiveEffect) return Helper::RollChance(chance);
  if (target.IsAdventurer()) chance -= GuildStatusBonus(GuildUpgradeId::kNegativeStatusEffectChance);
  if (!Helper::RollChance(chance * (1 - ResistanceTo(target, info)))) return false;
  return !(target.HasPerkEquipped(PerkId::kImpkin1) &&
           Helper::RollChance(kImpkinResistChance * target.GetRacialPerkBonus()));
}

float DurationFactorOfGiver(const Character* giver) {
  return giver && giver->HasPerkEquipped(PerkId::kGreenMagic1) ? kGreenMagicDurationFactor : 1;
}

/// For an adventurer the guild's factor replaces the giver's.
float DurationFactor(const Character& target, const StatusEffectInfo& info, const Character* giver) {
  if (target.IsMonster() || IsConditionMarker(info)) return DurationFactorOfGiver(giver);
  // With a guild bonus of 0.2, a blessing lasts 1.2 times its length and an ailment 0.8 times.
  return info.positiveEffect ? 1 + GuildStatusBonus(GuildUpgradeId::kPositiveStatusEffectsLength)
                             : 1 - GuildStatusBonus(GuildUpgradeId::kNegativeStatusEffectsLength);
}

// Under the older stacking a stat of 5000 gives 50 a stack. The result is at least 1, however weak
// the giver.
int StackDamage(const StatusEffectInfo& info, const Character* giver) {
  if (!giver || !info.stackDamageStat) return kDefaultStackDamage;
  const std::string& statID = info.stackDamageStat->statID;
  // Damage over time scales with the whole number that the player sees; the older stacking takes the raw total.
  const float damage = UsesDoTEntries(info.isDoT)
                           ? StatusEffectDatabase::Instance->DoTGlobalScale *
                                 static_cast<float>(giver->GetTotalStatInt(statID)) * info.DoTIndividualPowerScale
                           : giver->GetTotalStatFloat(statID) * kLegacyStackDamageShare;
  return std::max(1, Extensions::ToRoundedCappedInt(damage));
}

bool HasExpired(const CurrentStatusEffect& effect) { return !effect.noDuration && effect.currentDuration <= 0; }

}  // namespace

template <typename Predicate>
void Character::RemoveStatusEffectsIf(Predicate matches, bool increaseGodExp) {
  int cured = 0;
  std::erase_if(currentStatusEffects, [&](const std::shared_ptr<CurrentStatusEffect>& effect) {
    if (!matches(*effect)) return false;
    effect->OnRemove();
    if (effect->statusEffectInfo->recalculatestats) isStatDirty = true;
    if (!effect->statusEffectInfo->positiveEffect) ++cured;
    return true;
  });
  // Waits until the erasing is done, because it appends to the same list.
  if (currentStatusEffects.empty()) AddMarkerStatus(StatusId::kOkay);
  // One gain for each ailment removed: three cured at once thank the god three times.
  for (; increaseGodExp && cured > 0; --cured) ThankGodOfLife();
  UpdateAbilitySpeedModifier();
}

// Runs from refusal and chance, through the giver's and target's modifiers, to activation. A false
// return means that no effect was added or strengthened. `effectGiver` may be null, and then no
// perk or stat of a giver counts.
bool Character::AddStatusEffect(const StatusEffectInfo& statusEffectToAdd, float bonus, float chance, int stacks,
                                const Character* effectGiver) {
  const StatusEffectInfo& info = statusEffectToAdd;
  if (info.recalculatestats) isStatDirty = true;
  const bool isMarker = IsConditionMarker(info);
  // Markers skip both tests, so a character can be marked "ko" even when wearing the item that
  // refuses all effects.
  if (!isMarker && (RefusesStatus(*this, info) || !StatusTakesHold(*this, info, chance))) return false;

  if (!info.positiveEffect && effectGiver && effectGiver->HasPerkEquipped(PerkId::kBlackMagic1)) {
    stacks = SaturatingMultiply(stacks, 2);
  }
  const float resistance = ResistanceTo(*this, info);
  // Resistance is taken off, not multiplied: a bonus of 0.5 against 0.2 leaves 0.3, and a duration
  // factor of 1.25 leaves 1.05.
  const float strength = bonus - resistance;
  const float durationFactor = DurationFactor(*this, info, effectGiver) - resistance;
  const int stackDamage = StackDamage(info, effectGiver);

  // An effect that is already present is activated again in place, which keeps a single entry for
  // each id.
  CurrentStatusEffect& effect = FindOrAppendStatusEffect(info);
  effect.ActivateEffect(info, strength, durationFactor, stackDamage, stacks);
  if (info.effectID != StatusId::kOkay) {
    DungeonManager::Instance->DrawGainStatusEffectToDungeonLog(*this, info, strength, effect.currentDuration);
  }
  if (!isMarker) DataAddStatusesGained(1);
  UpdateAbilitySpeedModifier();
  return true;
}

// Goes around refusal, chance, resistance and the giver's perks, and neither logs the effect nor
// counts it among the statuses gained.
void Character::AddStatusEffectWithSpecificNumbers(const StatusEffectInfo& statusEffectToAdd, float effect,
                                                   float duration) {
  if (statusEffectToAdd.recalculatestats) isStatDirty = true;
  FindOrAppendStatusEffect(statusEffectToAdd).ActivateEffectWithSpecificStats(statusEffectToAdd, effect, duration, 1);
  UpdateAbilitySpeedModifier();
}

void Character::AddMarkerStatus(std::string_view statusEffectID) {
  const StatusEffectInfo* info = StatusEffectDatabase::Instance->GetStatusEffectInfo(statusEffectID);
  // Every character relies on its markers, so a missing definition stops here with the id instead
  // of leaving the list empty.
  if (!info) throw Error("there is no status effect '{}'", statusEffectID);
  AddStatusEffect(*info);
}

CurrentStatusEffect& Character::FindOrAppendStatusEffect(const StatusEffectInfo& info) {
  if (CurrentStatusEffect* active = FindStatusEffect(info.effectID)) return *active;
  // The reference is to the effect itself and not to the list's entry, so it stays good when the
  // list grows or "okay" is erased.
  CurrentStatusEffect& added = *currentStatusEffects.emplace_back(std::make_shared<CurrentStatusEffect>());
  // Must be set before the removal below, which reads the id of every effect in the list through
  // this pointer.
  added.statusEffectInfo = &info;
  // The new effect is already in the list at this point. Removing "okay" first could empty the
  // list, and RemoveStatusEffectsIf would put "okay" straight back.
  if (info.effectID != StatusId::kOkay) RemoveStatusEffect(StatusId::kOkay, false);
  return added;
}

// The pointer is borrowed: it may dangle once the effect is removed, so do not keep it across a
// removal.
CurrentStatusEffect* Character::FindStatusEffect(std::string_view statusEffectID) const {
  for (const auto& effect : currentStatusEffects) {
    if (IdOf(*effect) == statusEffectID) return effect.get();
  }
  return nullptr;
}

// Hands out shared ownership, for callers that must hold on to the effect even after the character
// loses it.
std::shared_ptr<CurrentStatusEffect> Character::GetCurrentStatusEffect(std::string_view statusEffectID) const {
  for (const auto& effect : currentStatusEffects) {
    if (IdOf(*effect) == statusEffectID) return effect;
  }
  return nullptr;
}

float Character::GetStatusEffectStrength(std::string_view statusEffectID) const {
  const CurrentStatusEffect* effect = FindStatusEffect(statusEffectID);
  return effect ? effect->currentEffect : 0;
}

void Character::RemoveStatusEffect(std::string_view statusEffectID, bool increaseGodExp) {
  RemoveStatusEffectsIf([&](const CurrentStatusEffect& effect) { return IdOf(effect) == statusEffectID; },
                        increaseGodExp);
}

void Character::RemoveStacksOfStatusEffect(std::string_view statusEffectID, int stacksToRemove) {
  CurrentStatusEffect* effect = FindStatusEffect(statusEffectID);
  if (!effect) return;
  effect->currentStack -= stacksToRemove;
  // Using up the last stack of an ailment counts as a cure and earns the god's experience, unlike
  // running out of time in TickDownAllStatusEffects.
  if (effect->currentStack <= 0) RemoveStatusEffect(statusEffectID, true);
}

void Character::RemoveAllStatusEffects(bool increaseGodExp) {
  RemoveStatusEffectsIf([](const CurrentStatusEffect&) { return true; }, increaseGodExp);
}

// Effects whose definition forbids removal stay, and no experience is given, as nothing was cured.
void Character::RemoveAllPositiveStatusEffects() {
  const auto isRemovableBlessing = [](const CurrentStatusEffect& effect) {
    return effect.statusEffectInfo->positiveEffect && effect.statusEffectInfo->canBeRemoved;
  };
  RemoveStatusEffectsIf(isRemovableBlessing, false);
}

void Character::RemoveAllNegativeStatusEffects(bool increaseGodExp) {
  const auto isCurable = [](const CurrentStatusEffect& effect) {
    return !effect.statusEffectInfo->positiveEffect && effect.statusEffectInfo->canBeRemoved;
  };
  RemoveStatusEffectsIf(isCurable, increaseGodExp);
}

void Character::RemoveRandomNegativeStatusEffect() {
  const StatusList ailments = AilmentsAmong(currentStatusEffects);
  if (!ailments.empty()) RemoveStatusEffect(IdOf(*Extensions::GetRandomItem(ailments)), true);
}

void Character::GiveNegativeStatusEffectsToCharacter(Character& characterToReceive) {
  // Walks a copy, since each pass removes an entry from the real list. The receiver gets one stack
  // with the same strength; with the Green Magic perk on this character, 8 remaining seconds
  // arrive as 10.
  for (const auto& ailment : AilmentsAmong(currentStatusEffects)) {
    characterToReceive.AddStatusEffectWithSpecificNumbers(*ailment->statusEffectInfo, ailment->currentEffect,
                                                          ailment->currentDuration * DurationFactorOfGiver(this));
    RemoveStatusEffect(IdOf(*ailment), true);
  }
}

int Character::GetNumberOfNegativeStatusEffects() const {
  return static_cast<int>(std::ranges::count_if(currentStatusEffects, IsAilment));
}

int Character::GetTotalNumberOfStatusesAndStacks() const {
  int stacks = 0;
  for (const auto& effect : currentStatusEffects) stacks = SaturatingAdd(stacks, effect->currentStack);
  return stacks;
}

// An effect with 3 seconds left goes to 2, 1 and 0, and is removed on the third tick. Effects
// without a duration are skipped.
void Character::TickDownAllStatusEffects() {
  bool anyExpired = false;
  bool doomed = false;
  for (const auto& effect : currentStatusEffects) {
    if (effect->noDuration) continue;
    if (UsesDoTEntries(effect->isDoT)) {
      effect->Age(1);
    } else {
      effect->currentDuration -= 1;
    }
    anyExpired |= HasExpired(*effect);
    // Remembered in a flag, because the effect itself is gone by the time doom is carried out.
    doomed |= HasExpired(*effect) && IdOf(*effect) == StatusId::kDoom;
  }
  // Removal waits for the end of the loop, which would break if the list changed under it. Doom
  // comes last, since a death clears the whole list.
  if (anyExpired) RemoveStatusEffectsIf(HasExpired, false);
  if (doomed) SufferDoom();
}

// Kills outright, except for a boss or a bearer of Abyssal Aegis. With maxima of 4000 life and
// 2000 barrier, those take a hit of 1500, which ignores defence but still meets the Aegis, the
// spread, the boss perks and the barrier.
void Character::SufferDoom() {
  if (!IsBoss() && !HasStatusEffect(StatusId::kAbyssalAegis)) return KillCharacter();
  const float damage = kDoomShareOfMaximum * static_cast<float>(GetTotalStatInt(StatId::kMaximumLife)) +
                       kDoomShareOfMaximum * static_cast<float>(GetTotalStatInt(StatId::kMaximumBarrier));
  TakeDamage(Extensions::ToRoundedCappedInt(damage), DamageType::StatusEffect, 0, false);
}

// Has to run after every change to the effects, as the result is stored and not worked out on
// reading. Haste of 0.8 counts as 0.5, so with a Slow of 0.3 the modifier is 1.2; Sleep or Dizzy
// makes it 0 whatever the rest.
void Character::UpdateAbilitySpeedModifier() {
  const float haste = std::clamp(GetStatusEffectStrength(StatusId::kHaste), 0.0f, kFastestHaste);
  const bool helpless = HasStatusEffect(StatusId::kSleep) || HasStatusEffect(StatusId::kDizzy);
  abilitySpeedModifier = helpless ? 0 : 1 + haste - GetStatusEffectStrength(StatusId::kSlow);
}

}  // namespace qm
