#pragma once

#include <string_view>

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/cards/character_card.h"
#include "frame/extensions.h"

namespace qm {

inline int Round(float amount) { return Extensions::ToRoundedCappedInt(amount); }

/// One end of an ability's use: a card and the character on it, who stays at hand whatever becomes of the card.
class Combatant {
 public:
  explicit Combatant(CharacterCard& ownCard) : card(ownCard), character_(ownCard.characterOnCard) {}

  Character& operator*() const { return *character_; }
  Character* operator->() const { return character_.get(); }

  bool IsInParty() const { return !card.opponentCard; }
  bool HasPerk(std::string_view id) const { return character_->HasPerkEquipped(id); }
  bool HasLegendary(std::string_view id) const { return character_->HasUniqueLegendaryEffectEquipped(id); }
  /// For a legendary effect whose amount is in percent.
  float LegendaryShare(std::string_view id) const { return character_->GetUniqueLegendaryEffectAmount(id) / 100; }
  bool HasStatus(std::string_view id) const { return character_->HasStatusEffect(id); }
  float Strength(std::string_view statusID) const { return character_->GetStatusEffectStrength(statusID); }
  int Stacks(std::string_view statusID) const;
  float Stat(std::string_view id) const { return character_->GetTotalStatFloat(id); }
  int WholeStat(std::string_view id) const { return character_->GetTotalStatInt(id); }
  /// A share of the maximum.
  int OfLife(float share) const;
  int OfBarrier(float share) const;
  int Level() const;

  /// Takes an effect from nobody, so no giver's perks ride on it.
  void Receive(std::string_view statusID, float bonus, int stacks = 1) const;
  /// Takes damage through its full defence and shows it. Returns what was dealt.
  int Suffer(int amount, DamageType type) const;
  /// Only an adventurer's deeds please the gods.
  void PleaseGod(std::string_view godID, ExpGainAmountType size) const;
  /// Only the party has a belt.
  void RollForUtilityUse(std::string_view statID) const;

  CharacterCard& card;

 private:
  CharacterPtr character_;
};

/// One use of one ability on one target: its preparation, a number of attempts, and what follows the last of them.
class AbilityUse {
 public:
  AbilityUse(const AbilityInfo& usedAbility, float powerBonus, CharacterCard& userCard, CharacterCard& targetCard);

  void Resolve();

  bool Is(std::string_view abilityID) const { return ability.abilityID == abilityID; }
  bool Has(UniqueAbilityEffect effect) const { return ability.HasUniqueAbilityEffect(effect); }
  bool IsMelee() const { return ability.abilityType == AbilityType::MeleeAttack; }
  bool IsSpell() const { return ability.abilityType == AbilityType::MagicAttack; }
  float CritChance() const;
  /// The user gives the target one stack.
  void Inflict(std::string_view statusID, std::string_view statID, float chance = 1) const;
  /// Only an attack may turn some of them on its user.
  void InflictListedEffects(bool mayTurnOnUser) const;
  void ShowEffectOf(std::string_view abilityID) const;

  const AbilityInfo& ability;
  const Combatant user;
  const Combatant target;
  const SubItemType weapon;
  /// The user's, also where it is the target's racial perk that is rolled.
  const float racialBonus;

  int power = 0;
  float hitChance = 1;
  bool wasDodged = false;
  bool fistExploded = false;
  bool setsOffUtility = false;

 private:
  void Prepare();
  int GetBasePower() const;
  void AddSituationalBonuses();
  void ApplyOpeningEffects() const;
  int CountAttempts() const;

  void AttemptSupport() const;
  void AttemptHeal();
  void BatheInBlood();
  void HealUserToo() const;
  void RestoreTarget(bool critical);
  void EndAttempt() const;

  void LowerTargetStats() const;
  void SetOffOtherSlots() const;
  void DelayTarget() const;
  void ChainLightning() const;
  void ShowAnimations() const;
  void ThrowUtility() const;

  float bonus_;
  int attempts_ = 0;
  /// Each attempt of a heal starts from what the one before it healed.
  int healing_ = 0;
};

SubItemType WeaponTypeOf(const Character& character);
void PlayBattleSound(std::string_view soundID);

}  // namespace qm
