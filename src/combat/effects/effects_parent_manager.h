#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "frame/singleton.h"

namespace qm {

/// Counts the numbers and animations that float over a battle against the player's limit, and keeps the finished
/// ones to be played again, so that a fast battle makes nothing new.
class EffectsParentManager : public Singleton<EffectsParentManager> {
 public:
  /// Starts a copy of the template in `holder`, up to `scatter` from its middle. Null when there is no room for it.
  static Object* Play(const Template& effect, Object& holder, Vec2 scatter);
  /// For an effect that has ended. Unless it is then destroyed, it will be played again.
  void RemoveAbilityEffect(Object& effectToRemove);
  void ClearEffects();

  int GetTotalEffectCount() const { return static_cast<int>(playing_.size()); }
  static int GetEffectLimit();
  bool ReachedEffectLimit() const { return GetTotalEffectCount() >= GetEffectLimit(); }

 private:
  using Pool = std::vector<Ref<Object>>;
  struct Playing {
    Ref<Object> effect;
    Pool* pool;
  };

  void OnHidden() override { ClearEffects(); }
  static Object& Take(Pool& pool, const Template& effect, Object& holder);

  std::vector<Playing> playing_;
  /// By template.
  StringMap<Pool> spares_;
};

/// The root of a floating effect. Its animation ends it by hiding it, and so does the closing of the card under it.
class BattleEffect : public Component {
 public:
  void Bind(Binder& bind) override;

 private:
  void OnHidden() override;
};

}  // namespace qm
