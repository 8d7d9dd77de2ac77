#pragma once

#include <string_view>

namespace qm {

class RecordReader;

/// A bundle of skill levels that the training grounds sell.
struct TrainingOffer {
  static constexpr std::string_view kKind = "trainingoffer";

  int upgrades = 1;
  float extraSkillUpChance = 0;  // for each level bought, of one more level in another skill

  void Read(RecordReader& in);
};

}  // namespace qm
