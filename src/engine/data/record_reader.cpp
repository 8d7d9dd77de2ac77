/*
 * Copies named fields of one parsed table into typed variables and ticks off each one asked for,
 * so that leftovers can be reported as unknown. Conversion is chosen by the target's type and
 * recurses into lists and nested tables, the latter with a reader of their own. Asset names met on
 * the way go to a mention list shared with the caller. `Finish` belongs after the last read, and
 * the table, definitions and mention list must outlive the reader.
 */
#include "engine/data/record_reader.h"

#include <utility>

#include "engine/core/ref.h"
#include "engine/data/definitions.h"

namespace qm {

RecordReader::RecordReader(const Definitions& definitions, const DataValue& table, std::string id,
                           std::vector<Mention>& mentions)
    : definitions_(definitions), table_(table), id_(std::move(id)), mentions_(mentions), taken_(table.items.size()) {}

const DataValue* RecordReader::Take(std::string_view key) {
  const DataValue* value = table_.Find(key);
  // The found value lies within the table's items, so its distance from the first is its index in
  // `taken_`: the third field gives 2.
  if (value) taken_[value - table_.items.data()] = true;
  return value;
}

void RecordReader::Text(std::string_view key, std::string& out, std::string_view usualKey) {
  // This is set before the field is looked up, so a written value overrides it, even an empty one.
  if (!usualKey.empty()) out = usualKey;
  Asset(AssetKind::Text, key, out);
}

void RecordReader::Asset(AssetKind kind, std::string_view key, std::string& out) {
  const DataValue* value = Take(key);
  if (value) out = value->AsString();
  // A default name is noted as well when the field is absent, and is then placed at the table
  // instead of at a field.
  Note(kind, out, value ? *value : table_);
}

void RecordReader::Note(AssetKind kind, std::string_view name, const DataValue& at) {
  if (!name.empty()) mentions_.push_back({kind, std::string(name), fmt::format("{} ({})", at.Where(), id_)});
}

void RecordReader::Convert(const DataValue& value, bool& out) { out = value.AsBool(); }

void RecordReader::Convert(const DataValue& value, int& out) {
  const int64_t wide = value.AsInteger();
  // Both ends of the range are checked, so a number too far below zero fails here too instead of
  // wrapping.
  if (!std::in_range<int>(wide)) value.Fail("the number is too large");
  out = static_cast<int>(wide);
}

void RecordReader::Convert(const DataValue& value, int64_t& out) { out = value.AsInteger(); }

void RecordReader::Convert(const DataValue& value, float& out) { out = static_cast<float>(value.AsNumber()); }

void RecordReader::Convert(const DataValue& value, double& out) { out = value.AsNumber(); }

void RecordReader::Convert(const DataValue& value, std::string& out) { out = value.AsString(); }

void RecordReader::Convert(const DataValue& value, Color& out) {
  const std::optional<Color> color = Color::FromHex(value.AsString());
  if (!color) value.Fail("expected a colour such as \"#e8b84a\"");
  out = *color;
}

void RecordReader::Convert(const DataValue& value, Sprite& out) {
  out = Sprite(value.AsString());
  Note(AssetKind::Sprite, out.Name(), value);
}

void RecordReader::Convert(const DataValue& value, Curve& out) {
  out.keys.clear();
  for (const DataValue& item : value.AsList()) {
    std::vector<float> point;
    Convert(item, point);
    if (point.size() != 2) item.Fail("expected a point [x, y]");
    // Equal x values are refused as well: [0, 1] after [0, 0] fails because 0 <= 0.
    if (!out.keys.empty() && point[0] <= out.keys.back().time) item.Fail("the points of a curve must rise in x");
    out.keys.push_back({point[0], point[1]});
  }
}

const void* RecordReader::Lookup(std::string_view kind, const std::type_info& type, std::string_view id,
                                 const DataValue& at) const {
  // The address comes from the shelf of exactly this type, which is what makes the callers' casts
  // from `void*` valid. Asking for a base kind also finds records derived from it.
  const void* record = definitions_.FindRecord(type, id);
  if (!record) at.Fail(fmt::format("there is no {} '{}'", kind, id));
  return record;
}

void RecordReader::FailChoice(const DataValue& value, const std::type_info& enumeration) {
  value.Fail(fmt::format("'{}' is no {}", value.AsString(), TypeName(enumeration)));
}

void RecordReader::Fail(std::string_view what) const { throw Error("{}: {}: {}", table_.Where(), id_, what); }

void RecordReader::Finish() const {
  for (size_t field = 0; field < taken_.size(); ++field) {
    if (!taken_[field]) table_.items[field].Fail(fmt::format("'{}' has no such field", id_));
  }
}

}  // namespace qm
