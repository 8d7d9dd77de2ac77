#pragma once

#include <string>

namespace qm {

struct MonsterInfo;

/// How much the guild has learnt about one kind of monster by defeating it.
struct MonsterKnowledge {
  static MonsterKnowledge Of(const MonsterInfo& monster);

  bool HasMet() const { return defeats >= 1; }
  bool IsComplete() const { return defeats >= defeatsToComplete; }
  /// The kind's name once the guild has met it; until then a row of question marks.
  std::string Name(const MonsterInfo& monster) const;

  int defeats = 0;
  int defeatsToComplete = 0;
  int level = 0;       ///< each one uncovers more of the monster's page
  float progress = 0;  ///< 0 to 1
};

}  // namespace qm
