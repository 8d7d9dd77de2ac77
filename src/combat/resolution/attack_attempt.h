#pragma once

#include "combat/resolution/ability_use.h"
#include "dungeons/run/dungeon_log_entry.h"

namespace qm {

inline constexpr int kGreatestHit = 999'999'999;

/// One swing or bolt of an attack, from the roll to dodge to the counterattack. Its stages run in a fixed order, and
/// each writes what it has settled into this record for the later ones.
class AttackAttempt {
 public:
  explicit AttackAttempt(AbilityUse& use) : use_(use), ability_(use.ability), user_(use.user), target_(use.target) {}

  void Resolve();

 private:
  // Before anything lands (attack_attempt.cpp).
  void Aim();
  bool RollDodge() const;
  void RollCritical();
  bool IsCriticalByPerk() const;
  void SoftenByTargetRace();
  void Dodge();

  // The blow (attack_attempt_hit.cpp).
  void StrikeDouble();
  void RollBlock();
  void InflictOnHitEffects() const;
  void ApplyOnHitBehaviours();
  float GetDefenseScale() const;
  bool RollIgnoreBarrier() const;
  void DealDamage();

  // What it leaves behind (attack_attempt_aftermath.cpp).
  void StealLifeAndBarrier() const;
  void SufferRetaliation() const;
  int GetThornsDamage(float thorns) const;
  int RollReflectDamage(float reflect) const;
  void ShowAndRecordHit();
  void ExplodeFist();
  void ReactToHit() const;
  void Execute() const;
  void Plunder() const;
  void SpreadAfflictions() const;
  void CreditKill();
  void Counterattack() const;

  void Log(int amount, DungeonLogAbilityHitEffect effect) const;
  bool IsPhysical() const { return ability_.damageType == DamageType::Physical; }
  bool IsMagical() const { return ability_.damageType == DamageType::Magical; }

  AbilityUse& use_;
  const AbilityInfo& ability_;
  const Combatant& user_;
  const Combatant& target_;

  bool canDamage_ = false;
  bool targetWasUnharmed_ = false;
  /// As the damage was about to land: a death before that is another attempt's to claim.
  bool targetWasAlive_ = false;
  float multiplier_ = 1;
  int damage_ = 0;
  bool critical_ = false;
  bool blocked_ = false;
  int dealt_ = 0;
  /// What the target's defence turned aside, which thorns and reflect feed on.
  float mitigated_ = 0;
};

}  // namespace qm
