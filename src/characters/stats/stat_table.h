#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "characters/definitions/stat_info.h"

namespace qm {

/// One amount for each character stat, in a flat array indexed by StatInfo::index.
class StatTable {
 public:
  /// These two give 0 for a stat that characters do not have, and before the first `Reset`.
  float Get(std::string_view statID) const;
  float Get(const StatInfo& stat) const { return Holds(stat) ? amounts_[stat.index] : 0; }

  /// Throws for a stat that characters do not have.
  void Set(std::string_view statID, float amount);

  /// Makes room for every stat and sets them all to 0.
  std::span<float> Reset();

 private:
  bool Holds(const StatInfo& stat) const { return static_cast<std::size_t>(stat.index) < amounts_.size(); }

  std::vector<float> amounts_;
};

}  // namespace qm
