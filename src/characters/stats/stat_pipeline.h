#pragma once

#include <string_view>
#include <vector>

#include "characters/stats/stat_view.h"
#include "items/item_types.h"

namespace qm {

struct PerkInfo;
struct RaceInfo;

/// One rebuild of a character's stats from nothing. The order of the steps is a rule of the game: each works on what
/// the earlier ones left. Every source is walked once and adds to the stats it names, so the cost grows with what the
/// character has, not with the number of stats.
class StatPipeline {
 public:
  /// The character's overall level must be up to date.
  explicit StatPipeline(Character& character);

  void Run();

 private:
  struct WornPiece {
    const EquipItemObject* item;
    const EquipItemInfo* info;
    ArmorType armor;
  };

  void ResetExperienceRates();
  void BuildBaseStats();
  void AddSkillGains();
  void ApplyOverallLevelPerk();

  void AddEquipment();
  float BaseStatFactor(const WornPiece& piece) const;
  void AddPerks();
  void AddArmorBonuses();
  void ApplyLifeAndBarrierBonuses();
  float GetDelayStat() const;
  void ApplyPerItemPerks();
  void TurnSpareBlockIntoDefense();
  void ApplyLegendaryConversions();
  void ApplyAttackBonuses();
  void ApplyLegendaryDrawbacks();
  void ApplyStatusEffects();
  void ClampTotals();

  bool HasPerk(std::string_view perkID) const;
  bool Wears(std::string_view effectID) const;

  Character& character_;
  const StatDatabase& stats_;
  const RaceInfo& race_;
  const float level_;
  const StatView base_;
  const StatView total_;
  std::vector<WornPiece> worn_;
  std::vector<const PerkInfo*> slottedPerks_;
};

}  // namespace qm
