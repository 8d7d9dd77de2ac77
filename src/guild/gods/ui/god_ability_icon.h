#pragma once

#include <string_view>

#include "combat/battle/battle_types.h"
#include "engine/core/color.h"
#include "frame/singleton.h"

namespace qm {

class BarFlasher;
class GodAbilityAnimation;
class Image;
struct GodAbilityInfo;

/// The god's ability during a run. Time and the god's favour charge it; when it is full in a battle it fires by
/// itself, and the battle stands still until its animation is over.
class GodAbilityIcon : public Singleton<GodAbilityIcon> {
 public:
  void Bind(Binder& bind) override;

  /// Takes up the ability that the guild has equipped, or hides when there is none.
  void SetGodAbility();
  void Increase(int amount, bool flashbar);
  void ActivateGodAbility();
  /// The moment of the animation at which the ability takes effect.
  void TriggerGodEffect();
  /// Also for the end of a visit.
  void FinishAnimation();
  void UpdateBar();
  void ResetBar();

  bool IsUsingAbility() const { return static_cast<bool>(currentAnimation_); }
  /// Empty without an ability.
  std::string_view GetGodIDOnAbility() const;

 private:
  void OnFrame() override;

  int PowerMax() const;
  void SpawnAnimation();
  static void TriggerDeath(const CardList& party, const CardList& enemies, float godabilitybonus);

  Ref<Image> godFaceIcon_;
  Ref<Image> barImage_;
  Ref<BarFlasher> barFlasher_;
  Ref<Object> animationRoot_;
  Color chargingColor_;
  Color fullColor_;

  const GodAbilityInfo* godAbilitySet_ = nullptr;
  Ref<GodAbilityAnimation> currentAnimation_;
  /// Seconds not yet turned into charge.
  float increaseTimer_ = 0;
};

/// The root of a god ability's animation, which passes its two events on.
class GodAbilityAnimation : public Component {
 public:
  void Bind(Binder& bind) override;
};

}  // namespace qm
