#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/sprite.h"

namespace qm {

struct StatusEffectInfo;

/// One stack of damage over time, which keeps its own damage and its own clock.
struct DoTStatusEffectEntry {
  bool IsFinished() const { return timeLeft <= 0; }

  std::int64_t damage = 0;
  float timeLeft = 0;  ///< seconds
};

/// One effect active on a character. Most effects keep one strength, one clock and a capped count of stacks; damage
/// over time keeps an entry for every stack instead, unless the legacy switch is on.
class CurrentStatusEffect {
 public:
  /// Starts the effect or applies it again. Its strength, duration and damage are multiplied by 1 + `bonus`.
  void ActivateEffect(const StatusEffectInfo& definition, float bonus, float durationModifier, int stackDamage,
                      int stacks);
  /// The same with given figures. For damage over time, `effect` is the damage of each stack.
  void ActivateEffectWithSpecificStats(const StatusEffectInfo& definition, float effect, float duration, int stacks);

  /// Ages the damage-over-time stacks. One whose time has run out leaves on the following call.
  void Age(float seconds);
  void OnRemove();

  /// What the effect deals each second, in either scheme.
  int GetTickDamage() const;
  std::string GetDescription() const;

  const StatusEffectInfo* statusEffectInfo = nullptr;
  Sprite statusEffectIcon;
  float currentEffect = 0;
  float currentDuration = 0;  ///< seconds left
  int currentDamagePerStack = 0;
  int currentStack = 0;
  int maxStack = 1;
  bool noDuration = false;
  bool isDoT = false;  ///< not set by ActivateEffectWithSpecificStats, whose stacks run out together
  int TotalDoTDamage = 0;

 private:
  void Adopt(const StatusEffectInfo& definition);
  void Refresh(float multiplier, float durationModifier, int stackDamage, int stacks);
  void AddStacks(int stacks);
  void AddDoTs(DoTStatusEffectEntry entry, int stacks);
  void SumDoTs();

  std::vector<DoTStatusEffectEntry> dots_;
};

}  // namespace qm
