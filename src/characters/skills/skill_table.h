#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/definitions/skill_info.h"

namespace qm {

/// A whole number for some or all of the skills, in a flat array indexed by SkillInfo::index. A skill that has no
/// entry reads as 0.
class SkillTable {
 public:
  bool Has(const SkillInfo& skill) const { return HasRoomFor(skill) && values_[skill.index].has_value(); }
  int Get(const SkillInfo& skill) const { return HasRoomFor(skill) ? values_[skill.index].value_or(0) : 0; }
  int Get(std::string_view skillID) const;

  void Set(const SkillInfo& skill, int value);
  /// Throws for an unknown id.
  void Set(std::string_view skillID, int value);
  void Clear() { values_.clear(); }

  /// Ids and values, in the order of the skill list.
  std::vector<std::pair<std::string_view, int>> Entries() const;

 private:
  bool HasRoomFor(const SkillInfo& skill) const { return static_cast<std::size_t>(skill.index) < values_.size(); }

  std::vector<std::optional<int>> values_;
};

}  // namespace qm
