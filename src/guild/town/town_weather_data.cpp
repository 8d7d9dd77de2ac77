/*
 * Reads one weather's record; a rollChances of 0 keeps it out of the random roll, though
 * TownManager can still use it as the default.
 */
#include "guild/town/town_weather_data.h"

#include "engine/data/record_reader.h"

namespace qm {

void TownWeatherData::Read(RecordReader& in) {
  weatherID = in.Id();
  in.Field("townWeather", townWeather);
  in.Field("lightingColor", lightingColor);
  in.Asset(AssetKind::Ambience, "outdoorAmbienceID", outdoorAmbienceID);
  in.Asset(AssetKind::Ambience, "indoorAmbienceID", indoorAmbienceID);
  in.Field("rollChances", rollChances);
  in.Field("weatherEffectObjects", weatherEffectObjects);
}

}  // namespace qm
