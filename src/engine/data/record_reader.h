#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/mention.h"
#include "engine/core/ordered_table.h"
#include "engine/core/sprite.h"
#include "engine/data/data_value.h"

namespace qm {

class Definitions;

/// Fills one definition record from its table in a content file. A field that is absent keeps its default; a field
/// that nobody reads, a value of the wrong type and an unknown id are errors that name the file and the line.
///
/// A referenced record may not have been read yet: keep the pointer, and look at its fields later.
class RecordReader {
 public:
  RecordReader(const Definitions& definitions, const DataValue& table, std::string id, std::vector<Mention>& mentions);

  /// The id of the record, also inside one of its nested tables.
  const std::string& Id() const { return id_; }
  bool Has(std::string_view key) const { return table_.Find(key) != nullptr; }

  /// Reads a bool, number, string, `Color`, `Sprite`, `Curve` (as `[[x, y], ...]`), named enumeration, `const XInfo*`
  /// (by id), struct with a `Read`, or a `vector`, `optional` or `OrderedTable` of those. True when it was there.
  template <typename T>
  bool Field(std::string_view key, T& out) {
    const DataValue* value = Take(key);
    if (value) Convert(*value, out);
    return value != nullptr;
  }

  template <typename T>
  void Require(std::string_view key, T& out) {
    if (!Field(key, out)) Fail(fmt::format("'{}' is missing", key));
  }

  /// A text key; `usualKey` when the file gives none. The empty key means no text.
  void Text(std::string_view key, std::string& out, std::string_view usualKey = {});
  /// A list of text keys.
  void Texts(std::string_view key, std::vector<std::string>& out) {
    if (!Field(key, out)) return;
    for (const std::string& textKey : out) Note(AssetKind::Text, textKey);
  }
  void Sound(std::string_view key, std::string& out) { Asset(AssetKind::Sound, key, out); }
  void Song(std::string_view key, std::string& out) { Asset(AssetKind::Song, key, out); }
  void Asset(AssetKind kind, std::string_view key, std::string& out);
  /// Has the content check verify a name that the record builds for itself.
  void Note(AssetKind kind, std::string_view name) { Note(kind, name, table_); }

  /// The record of that id, for references that are not a field of their own, such as the keys of a table.
  template <typename Record>
  const Record* Resolve(std::string_view id) const {
    return static_cast<const Record*>(Lookup(Record::kKind, typeid(Record), id, table_));
  }

  /// The field as it was written, for those that may take several shapes. Null when absent.
  const DataValue* Take(std::string_view key);

  template <typename T>
  void Convert(const DataValue& value, T& out) {
    if constexpr (std::is_enum_v<T>) {
      const std::optional<T> member = ParseEnum<T>(value.AsString());
      if (!member) FailChoice(value, typeid(T));
      out = *member;
    } else if constexpr (std::is_pointer_v<T>) {
      using Record = std::remove_cvref_t<decltype(*out)>;
      const std::string& id = value.AsString();
      out = id.empty() ? nullptr : static_cast<T>(Lookup(Record::kKind, typeid(Record), id, value));
    } else {
      RecordReader nested(definitions_, value.AsTable(), id_, mentions_);
      out.Read(nested);
      nested.Finish();
    }
  }
  template <typename T>
  void Convert(const DataValue& value, std::vector<T>& out) {
    out.clear();
    for (const DataValue& item : value.AsList()) {
      T element{};
      Convert(item, element);
      out.push_back(std::move(element));
    }
  }
  template <typename T>
  void Convert(const DataValue& value, std::optional<T>& out) {
    Convert(value, out.emplace());
  }
  template <typename T>
  void Convert(const DataValue& value, OrderedTable<T>& out) {
    out.clear();
    for (const DataValue& item : value.AsTable().items) Convert(item, out[item.key]);
  }
  void Convert(const DataValue& value, bool& out);
  void Convert(const DataValue& value, int& out);
  void Convert(const DataValue& value, int64_t& out);
  void Convert(const DataValue& value, float& out);
  void Convert(const DataValue& value, double& out);
  void Convert(const DataValue& value, std::string& out);
  void Convert(const DataValue& value, Color& out);
  void Convert(const DataValue& value, Sprite& out);
  void Convert(const DataValue& value, Curve& out);

  [[noreturn]] void Fail(std::string_view what) const;
  /// Fails on the first field that was not read.
  void Finish() const;

 private:
  const void* Lookup(std::string_view kind, const std::type_info& type, std::string_view id, const DataValue& at) const;
  void Note(AssetKind kind, std::string_view name, const DataValue& at);
  [[noreturn]] static void FailChoice(const DataValue& value, const std::type_info& enumeration);

  const Definitions& definitions_;
  const DataValue& table_;
  std::string id_;
  std::vector<Mention>& mentions_;
  std::vector<bool> taken_;
};

}  // namespace qm
