#pragma once

#include "engine/scene/component.h"

namespace qm {

class AbilityPlusDisplay;
class Animator;
class CharacterCard;
class Image;
struct AbilityInfo;

/// One ability slot of a combatant's card. It counts the ability's delay down, then fires it or holds it ready for
/// whatever the ability waits for.
class AbilityCard : public Component {
 public:
  void Bind(Binder& bind) override;

  void InitializeCard(const AbilityInfo& ability);
  void SetCardAsEmpty();
  /// Fires the slot, ready or not.
  void UseAbility(CharacterCard* overrideTarget = nullptr);

  /// A charge never lowers an earlier one.
  void PowerUpAbility(float bonus);
  /// Back to the full delay, without a charge.
  void ResetAbility();
  /// Works the full delay out again, as when the party has changed.
  void ResetDelayMax();
  void ReadyAbility() { delayCurrent = 0; }
  void ReadyAbilityByPercent(float fraction);
  void LowerDelayByFlatAmount(float seconds);
  void LowerDelayByPercent(float fraction) { LowerDelayByFlatAmount(delayMax * fraction); }
  void UpdateDelayBars();

  const AbilityInfo* GetAbility() const { return abilityInfoOnCard; }
  bool IsAbilityReady() const { return delayCurrent <= 0; }
  bool IsAbilityCharged() const { return abilityPowerBonus > 0; }
  bool IsAnEmptyCard(bool alsocheckmeetsrequirements) const {
    return !abilityInfoOnCard || (alsocheckmeetsrequirements && !meetsRequirements);
  }
  bool IsUsable() const { return !IsAnEmptyCard(true); }

  Ref<CharacterCard> characterCardParent;
  const AbilityInfo* abilityInfoOnCard = nullptr;
  bool meetsRequirements = false;
  /// The charge: a share of the ability's power that its next use adds.
  float abilityPowerBonus = 0;
  /// Seconds.
  float delayCurrent = 0;
  float delayMax = 0;

 private:
  void OnFrame() override;

  bool IsHeldBack() const;
  void ClampDelay();
  void ChargeByStaffPerk();
  void ShowTooltip() const;

  Ref<Image> icon_;
  Ref<Image> delayBar_;
  Ref<Object> powerUpBackground_;
  Ref<Object> xIcon_;
  Ref<AbilityPlusDisplay> abilityPlusDisplay_;
  Ref<Animator> abilityActivateAnimator_;
  float abilityCheckTimer_ = 0;
};

}  // namespace qm
