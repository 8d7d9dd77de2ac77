#pragma once

#include <string_view>
#include <vector>

namespace qm {

class RecordReader;

/// The values a player can choose from for each of the five world settings, lowest first.
struct WorldSettingChoices {
  static constexpr std::string_view kSettings = "WorldSettingsMenu";
  static constexpr int kLowest = 0;
  static constexpr int kDefault = 3;
  static constexpr int kHighest = 9;

  std::vector<float> experienceRateSettings;
  std::vector<float> monsterStrengthSettings;
  std::vector<float> currencyRateSettings;
  std::vector<float> dropRateSettings;
  std::vector<int> guildPointSettings;

  void Read(RecordReader& in);
};

}  // namespace qm
