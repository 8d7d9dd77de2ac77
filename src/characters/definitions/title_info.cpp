/*
 * Reads a title's texts, icon and currency, then has the inherited ReadKit take the starting kit
 * from the same record.
 */
#include "characters/definitions/title_info.h"

#include "engine/core/strings.h"
#include "engine/data/record_reader.h"

namespace qm {

void TitleInfo::Read(RecordReader& in) {
  const std::string key = "Title" + Capitalized(in.Id());
  in.Text("displayName", displayName, key + "Name");
  in.Text("description", description, key + "Description");
  in.Field("icon", icon);
  in.Field("startingCurrency", startingCurrency);
  ReadKit(in);
}

}  // namespace qm
