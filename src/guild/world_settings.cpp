/*
 * Fills the value lists of the five world settings from a record, each from the field that bears
 * its name.
 */
#include "guild/world_settings.h"

#include "engine/data/record_reader.h"

namespace qm {

void WorldSettingChoices::Read(RecordReader& in) {
  in.Field("experienceRateSettings", experienceRateSettings);
  in.Field("monsterStrengthSettings", monsterStrengthSettings);
  in.Field("currencyRateSettings", currencyRateSettings);
  in.Field("dropRateSettings", dropRateSettings);
  in.Field("guildPointSettings", guildPointSettings);
}

}  // namespace qm
