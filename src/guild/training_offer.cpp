/*
 * Loads an offer's two values from a record by field name.
 */
#include "guild/training_offer.h"

#include "engine/data/record_reader.h"

namespace qm {

void TrainingOffer::Read(RecordReader& in) {
  in.Field("upgrades", upgrades);
  in.Field("extraSkillUpChance", extraSkillUpChance);
}

}  // namespace qm
