#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct StatInfo;

/// The resistance that wards off, weakens and shortens a negative effect.
enum class StatusEffectResistanceStat { None = 0, AilmentResistance = 1, ControlResistance = 2 };
QM_ENUM_NAMES(StatusEffectResistanceStat, None, AilmentResistance, ControlResistance);

/// The definition of a condition that a character can be in: a blessing, an ailment, damage over time or a marker.
/// A `multiplier` is 1 plus the bonus of whoever gives it.
struct StatusEffectInfo {
  static constexpr std::string_view kKind = "status";

  void Read(RecordReader& in);

  std::string GetName() const;
  float GetEffectAmount(float multiplier) const;
  float GetEffectDuration(float multiplier) const;
  int GetDamagePerStack(float multiplier) const;
  std::string GetDescription(float bonus) const;
  /// The description with these figures in it.
  std::string Describe(int stackDamage, float effect, float duration) const;

  bool HasNoDuration() const { return baseDuration <= 0; }

  std::string displayName;
  std::string effectID;
  Sprite icon;
  std::string description;      ///< may hold "{stackdamage}", "{effect}" and "{duration}"
  std::string effectAnimation;  ///< the template played on a card when the effect ticks; may be empty

  float baseEffect = 0;
  float maxEffect = 0;  ///< 0 or less: no cap
  bool effectIsWholeNumber = false;
  float baseDuration = 0;  ///< seconds; 0 or less: it never runs out
  float maxDuration = 0;   ///< 0 or less: no cap
  int totalStack = 1;

  bool isDoT = false;
  int baseDamagePerStack = 0;                 ///< for the description only
  const StatInfo* stackDamageStat = nullptr;  ///< the giver's stat that sets the damage of a stack
  float DoTIndividualPowerScale = 1;

  bool positiveEffect = true;
  bool canBeRemoved = true;
  bool statDownEffect = false;
  bool disableRefreshingIfWeaker = false;
  bool obtainable = true;  ///< the random pools need both this and `allowInRandomLists`
  bool allowInRandomLists = true;
  bool recalculatestats = false;
  StatusEffectResistanceStat resistanceStat = StatusEffectResistanceStat::None;
};

}  // namespace qm
