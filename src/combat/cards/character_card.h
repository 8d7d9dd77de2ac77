#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "characters/character_types.h"
#include "combat/abilities/ability_types.h"
#include "combat/battle/battle_types.h"
#include "engine/scene/component.h"

namespace qm {

class AbilityCard;
class CharacterCardView;
struct AbilityInfo;
struct CombatExperience;

/// One combatant of a run, on the party's side or the opponents'. It carries the character's ability slots, picks
/// their targets, and drives all that happens to the character by the clock. Its CharacterCardView shows it.
class CharacterCard : public Component {
 public:
  static constexpr int kMostSteals = 10;

  void Bind(Binder& bind) override;

  /// A null character leaves the card empty.
  void InitializeCard(CharacterPtr character, int cardPosition);
  /// Redraws the card and, when its character has died, sets off what follows from that.
  void UpdateCard();
  void EmptyCard();
  /// Also gives up the card's place in its row.
  void CloseCard();
  void PlayAnimation(CardAnimation animation);
  CharacterCardView& View() const;

  bool DoesCharacterExist() const { return characterOnCard != nullptr; }
  bool ExistsAndIsAlive() const;

  /// These two do nothing to a toxic character.
  void RestoreLife(int amount, bool showNumberDisplay);
  void RestoreBarrier(int amount, bool showNumberDisplay);
  void ShowNumber(int amount, DisplayNumberType type) const;
  /// Plays the effect template of that name over the card; an empty name plays nothing.
  void ShowEffect(std::string_view effect) const;

  /// False while the card's side is caught by surprise.
  bool CanAct() const;
  float GetAbilitySpeedModifier() const;
  /// The way to give the character skill experience so that the card shows it. The card must hold one.
  CombatExperience Experience(int iterations, float powerlevelingscale, bool updatestats) const;
  void GainSurvivalExp(float powerlevelingscale, int iterations);

  void OnBattleStart();
  void OnBattleEnd();
  void OnDungeonStart();
  void OnDungeonEndsForGood(bool applydps);

  void UpdateOnExpeditionPanel();
  void ButtonReturnFromExpedition();

  // Using abilities (character_card_targeting.cpp).
  void UseAbility(const AbilityInfo& ability, float abilityPowerBonus, CharacterCard* overrideTarget = nullptr,
                  bool forcesingletarget = false);
  void UseAbility(const AbilityInfo& ability, float abilityPowerBonus, CharacterCard& attackingCharacterCard,
                  CharacterCard& defendingCharacterCard);
  void UseAbilityOnAll(const AbilityInfo& ability, float abilityPowerBonus, const CardList& characterCards);
  void UseAbilityOnTwo(const AbilityInfo& ability, float abilityPowerBonus, const CardList& characterCards);

  // The slots (character_card_slots.cpp). A usable one holds an ability whose requirements the character meets.
  void CheckAndActivateCounterAttackAbilities(const AbilityInfo& ability, float abilityPowerBonus,
                                              CharacterCard& counterAttackTarget);
  static bool CanCounterAttackThis(WhenReadyAction readyAction, AbilityType abilityType);
  bool CheckIfSpecificAbilityIsReady(std::string_view abilityID) const;
  bool CheckOnBlockAbilities() const;
  void ActivateOnBlockAbilities();
  /// `amount` is in percent of an ability's power.
  void ChargeAllAbilities(float amount);
  void ImbueAllAbilities(float amount);
  void ActivateARandomAbility();
  void ActivateARandomAbilityByType(AbilityType type, std::string_view notAbilityID = {});
  void ActivateARandomMagicAbility(std::string_view notAbilityID);
  void ActivateANonCounterattackAbility();
  void ReadyARandomCounterAttackAbility();
  void ReadyAllCounterAttackAbilities();
  void ResetDelayOfRandomAbility();
  void ResetDelayOfAllAbilitiesOfType(AbilityType type);
  void ResetAllAbilities();
  void LowerDelayOfRandomAbilityByPercent(float fraction);
  void LowerDelayOfAllAbilitiesByPercent(float fraction);

  // Perks that work every so many times. Asking is what counts a time.
  bool CanIgnoreMagidDefenseWithStaffPerk();
  bool CanCritWithDaggerPerk();
  bool CanCritWithRedMagicPerk();
  bool CanDodgeWithGhostlyRags();
  bool CritAfterDodging() const;
  void SetDodgeCrit(bool set);

  bool CanStealFrom() const { return itemsStolenFrom_ < kMostSteals; }
  void StealFromCharacter(int amount);

  CharacterPtr characterOnCard;
  std::vector<Ref<AbilityCard>> abilityCards;
  bool opponentCard = false;
  bool dontShowSkillIncreases = false;
  /// Where effects play, where numbers float in front of them, and where skill gains are listed.
  Ref<Object> effectsHolder;
  Ref<Object> numbersHolder;
  Ref<Object> skillIncreaseParentTransform;

 private:
  void OnFrame() override;

  void FillSlots();
  void NoteDeath();
  void PlayDeathCry() const;
  void OpponentDeath();

  // By the clock (character_card_ticks.cpp).
  void Regenerate();
  void TickStatusEffects();
  void TickDamageOverTime();
  void SpreadPoison() const;
  void SufferPartyCurse();
  void CheckOnDeadPartyMembersAndRevive();

  AbilityTargetType GetTargetType(const AbilityInfo& ability, bool forceSingleTarget) const;
  /// False when the ability needs one target and finds none.
  bool UseAbilityOnTargets(const AbilityInfo& ability, float bonus, AbilityTargetType targetType);
  void GainAbilityExp(const AbilityInfo& ability);

  Ref<CharacterCardView> view_;
  float lifeRegenTimer_ = 0;
  float barrierRegenTimer_ = 0;
  float statusEffectTickTimer_ = 0;
  int staffPerkMagicAbilityUseCount_ = 0;
  int daggerPerkAbilityUseCount_ = 0;
  int redMagicPerkMagicAbilityUseCount_ = 0;
  int ghostlyRagsUniqueEffectCount_ = 0;
  int itemsStolenFrom_ = 0;
  bool afterDodgeCrit_ = false;
  bool deathNoted_ = false;
};

/// The cards of the list that hold a living character, in order.
std::vector<CharacterCard*> LivingCards(const CardList& cards);

}  // namespace qm
