/*
 * Reads the fields shared by all abilities through the base type, then the god's own, of which
 * `god` is required.
 */
#include "guild/gods/god_ability_info.h"

#include "engine/data/record_reader.h"
#include "guild/gods/god_info.h"

namespace qm {

void GodAbilityInfo::Read(RecordReader& in) {
  AbilityInfo::Read(in);
  in.Require("god", god);
  in.Asset(AssetKind::Template, "animationPrefab", animationPrefab);
  in.Field("displayTotalDamage", displayTotalDamage);
}

}  // namespace qm
