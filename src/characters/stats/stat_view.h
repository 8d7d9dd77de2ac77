#pragma once

#include <span>

#include "characters/definitions/stat_database.h"

namespace qm {

/// The amounts of a StatTable while they are being worked out, reached without looking any id up.
class StatView {
 public:
  explicit StatView(std::span<float> amounts) : amounts_(amounts), stats_(*StatDatabase::Instance) {}

  float& operator[](NamedStat stat) const { return amounts_[stats_.IndexOf(stat)]; }
  /// Only for character stats.
  float& operator[](const StatInfo& stat) const { return amounts_[stat.index]; }
  std::span<float> All() const { return amounts_; }

 private:
  std::span<float> amounts_;
  const StatDatabase& stats_;
};

}  // namespace qm
