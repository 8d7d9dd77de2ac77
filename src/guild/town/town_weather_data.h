#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"

namespace qm {

class RecordReader;

enum class TownWeather { Default, Sunny, Rain, Windy };
QM_ENUM_NAMES(TownWeather, Default, Sunny, Rain, Windy);

/// One weather the town can wake up to.
struct TownWeatherData {
  static constexpr std::string_view kKind = "weather";

  std::string weatherID;
  TownWeather townWeather = TownWeather::Default;
  Color lightingColor{1, 1, 1, 1};
  std::string outdoorAmbienceID;
  std::string indoorAmbienceID;
  int rollChances = 0;                            // its weight in the roll
  std::vector<std::string> weatherEffectObjects;  // names of the scene objects shown outdoors

  void Read(RecordReader& in);
};

}  // namespace qm
