/*
 * Expands the shorthand of authored tables before any record is read from them. Each table first
 * gains the fields it lacks from the record it names, is then dropped if it is a template, and is
 * otherwise copied once per family member with that member's values filled in. The work is done on
 * copies, so the written list keeps its authored form for other records to inherit. The shorthand
 * fields are taken out on the way, because a reader would reject them as unknown.
 */
#include "engine/data/families.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/strings.h"

namespace qm {
namespace {

constexpr int kDeepestInheritance = 16;

std::optional<DataValue> TakeField(DataValue& record, std::string_view key) {
  const auto found = std::ranges::find(record.items, key, &DataValue::key);
  if (found == record.items.end()) return std::nullopt;
  DataValue field = std::move(*found);
  record.items.erase(found);
  return field;
}

DataValue WithInheritedFields(DataValue record, const std::vector<DataValue>& written, int depth) {
  const std::optional<DataValue> like = TakeField(record, "like");
  if (!like) return record;
  const auto base = std::ranges::find(written, like->AsString(), &DataValue::key);
  if (base == written.end()) like->Fail(fmt::format("there is no record '{}' of this kind", like->text));
  // Two records that are `like` each other would recurse for ever; this stops them at depth 17. A
  // chain without a circle is refused at the same depth.
  if (depth > kDeepestInheritance) like->Fail("the record inherits from itself");
  for (DataValue& field : WithInheritedFields(*base, written, depth + 1).items) {
    // A record's own field wins as a whole, without merging nested tables. `template` stays
    // behind, so an heir of a template is a real record, but `family` is inherited.
    if (field.key != "template" && !record.Find(field.key)) record.items.push_back(std::move(field));
  }
  return record;
}

/// `{ from = 4, times = 1.5, add = 2 }`: each rung is the one before, multiplied and then added to.
DataValue LadderRung(const DataValue& ladder, int member) {
  for (const DataValue& field : ladder.items) {
    if (field.key != "from" && field.key != "add" && field.key != "times") field.Fail("a ladder has no such field");
  }
  DataValue rung = *ladder.Find("from");
  const DataValue* add = ladder.Find("add");
  const DataValue* times = ladder.Find("times");
  for (int step = 1; step < member; ++step) {
    rung.number = rung.AsNumber() * (times ? times->AsNumber() : 1) + (add ? add->AsNumber() : 0);
  }
  // Rounding waits for the last step so that fractions carry: from 3, times 1.5 gives 3, 5 (4.5)
  // and 7 (6.75), where rounding at each step would give 8.
  if (rung.type == DataValue::Type::Integer) rung.number = std::round(rung.number);
  return rung;
}

void MakeMember(DataValue& value, int member, int familySize) {
  // The key is worked out first and put back below, since the value that replaces this one brings
  // its own key.
  std::string key = Replaced(value.key, "{n}", std::to_string(member));
  if (const DataValue* each = value.Find("each")) {
    if (std::ssize(each->AsList()) != familySize) each->Fail(fmt::format("expected {} values", familySize));
    // The chosen item lives inside `value`, so it is copied out before the assignment destroys it.
    // With `each = [10, 20, 30]`, member 2 gets 20.
    value = DataValue(each->items[member - 1]);
  } else if (value.Find("from") && (value.Find("add") || value.Find("times"))) {
    value = LadderRung(value, member);
  }
  value.key = std::move(key);
  value.text = Replaced(value.text, "{n}", std::to_string(member));
  for (DataValue& item : value.items) MakeMember(item, member, familySize);
}

}  // namespace

std::vector<DataValue> ExpandRecords(const std::vector<DataValue>& written) {
  std::vector<DataValue> records;
  for (const DataValue& source : written) {
    DataValue record = WithInheritedFields(source.AsTable(), written, 0);
    if (const auto isTemplate = TakeField(record, "template"); isTemplate && isTemplate->AsBool()) continue;
    const std::optional<DataValue> family = TakeField(record, "family");
    if (!family) {
      records.push_back(std::move(record));
      continue;
    }
    const int size = static_cast<int>(family->AsInteger());
    // A key such as `coin{n}` with a family of 3 gives coin1, coin2 and coin3. Without `{n}` the
    // members would share one id, which is refused when they are shelved. A size of zero or less
    // gives no records.
    for (int member = 1; member <= size; ++member) MakeMember(records.emplace_back(record), member, size);
  }
  return records;
}

}  // namespace qm
