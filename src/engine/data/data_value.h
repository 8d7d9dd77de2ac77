#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// One value of a TOML file that remembers where it was written. Tables keep the order of the file.
struct DataValue {
  enum class Type { Table, List, String, Integer, Float, Bool };

  Type type = Type::Table;
  /// Its name in the table that holds it; the entries of a list share the list's.
  std::string key;
  std::string text;
  double number = 0;
  std::vector<DataValue> items;
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// Throws with file and line when the text is not TOML.
  static DataValue Parse(std::string_view toml, std::string fileName);
  static DataValue Load(const std::filesystem::path& file);

  const DataValue* Find(std::string_view name) const;

  // Each of these fails when the value is of another type.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const std::vector<DataValue>& AsList() const;
  const DataValue& AsTable() const;

  std::string Where() const;
  [[noreturn]] void Fail(std::string_view what) const;
};

/// The files of one extension below a content folder, in order of their paths.
std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder, std::string_view extension);
std::string ReadContentFile(const std::filesystem::path& file);

/// The `key = "text"` lines of a file, in order; each value has its `key` and its `text`.
std::vector<DataValue> ReadTextTable(const std::filesystem::path& file);

}  // namespace qm
