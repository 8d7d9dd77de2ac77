/*
 * Reads TOML files into trees of `DataValue`. `Load` reads the bytes, `Parse` has toml++ check the
 * syntax, and `FromToml` copies the result node by node, so nothing of the library's own tree is
 * kept. Each value carries its key, line and a shared file name, from which `Fail` builds its
 * message when an accessor meets the wrong type.
 */
#include "engine/data/data_value.h"

#include <toml++/toml.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"

namespace qm {
namespace {

DataValue FromToml(const toml::node& node, std::string_view key, const std::shared_ptr<const std::string>& file) {
  DataValue value;
  // Key, file and line are set before anything else, because `Fail` below reports them.
  value.key = key;
  value.file = file;
  value.line = static_cast<int>(node.source().begin.line);
  if (const toml::table* table = node.as_table()) {
    std::vector<std::pair<const toml::key*, const toml::node*>> fields;
    for (const auto& [name, field] : *table) fields.emplace_back(&name, &field);
    // toml++ keeps the fields of a table sorted by name, so the order of the file is restored from
    // the position of each key.
    std::ranges::sort(fields, [](auto& a, auto& b) { return a.first->source().begin < b.first->source().begin; });
    for (const auto& [name, field] : fields) value.items.push_back(FromToml(*field, name->str(), file));
  } else if (const toml::array* list = node.as_array()) {
    value.type = DataValue::Type::List;
    for (const toml::node& item : *list) value.items.push_back(FromToml(item, key, file));
  } else if (node.is_string()) {
    value.type = DataValue::Type::String;
    value.text = node.as_string()->get();
  } else if (node.is_boolean()) {
    value.type = DataValue::Type::Bool;
    // A bool is kept as 1 or 0 in `number`, which `AsBool` turns back.
    value.number = node.as_boolean()->get();
  } else if (node.is_integer()) {
    value.type = DataValue::Type::Integer;
    value.number = static_cast<double>(node.as_integer()->get());
  } else if (node.is_floating_point() && std::isfinite(node.as_floating_point()->get())) {
    value.type = DataValue::Type::Float;
    value.number = node.as_floating_point()->get();
  } else {
    value.Fail("dates and infinite numbers have no use here");
  }
  return value;
}

}  // namespace

DataValue DataValue::Parse(std::string_view toml, std::string fileName) {
  // One shared copy of the name serves every value of the file and lives as long as any of them.
  const auto file = std::make_shared<const std::string>(std::move(fileName));
  try {
    return FromToml(toml::parse(toml), "", file);
  } catch (const toml::parse_error& error) {
    throw Error("{}:{}: {}", *file, error.source().begin.line, error.description());
  }
}

DataValue DataValue::Load(const std::filesystem::path& file) { return Parse(ReadContentFile(file), file.string()); }

// Searches field by field and gives null both for a missing name and for a value that is no table.
// The pointer leads into `items`, so it lasts only as long as this value stays in place and
// unchanged.
const DataValue* DataValue::Find(std::string_view name) const {
  if (type != Type::Table) return nullptr;
  const auto found = std::ranges::find(items, name, &DataValue::key);
  return found == items.end() ? nullptr : &*found;
}

bool DataValue::AsBool() const {
  if (type != Type::Bool) Fail("expected true or false");
  return number != 0;
}

int64_t DataValue::AsInteger() const {
  // This is 2^53: a double holds every whole number up to it, but not every one beyond.
  constexpr double kLargestExact = 9007199254740992.0;
  if (type != Type::Integer) Fail("expected a whole number");
  if (std::abs(number) > kLargestExact) Fail("the number is too large");
  return static_cast<int64_t>(number);
}

// Whole numbers are accepted too, so a file may say 2 where 2.0 is meant.
double DataValue::AsNumber() const {
  if (type != Type::Integer && type != Type::Float) Fail("expected a number");
  return number;
}

const std::string& DataValue::AsString() const {
  if (type != Type::String) Fail("expected a text in quotes");
  return text;
}

const std::vector<DataValue>& DataValue::AsList() const {
  if (type != Type::List) Fail("expected a list");
  return items;
}

const DataValue& DataValue::AsTable() const {
  if (type != Type::Table) Fail("expected a table");
  return *this;
}

// A value that did not come from `Parse` may have no file, and still gets a readable place.
std::string DataValue::Where() const { return fmt::format("{}:{}", file ? *file : "(no file)", line); }

void DataValue::Fail(std::string_view what) const { throw Error("{}: {}: {}", Where(), key, what); }

std::vector<std::filesystem::path> ContentFiles(const std::filesystem::path& folder, std::string_view extension) {
  if (!std::filesystem::is_directory(folder)) throw Error("{}: the folder is missing", folder.string());
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // `extension` must include its dot, as in ".toml", since that is how `path::extension` gives
    // it. The comparison heeds case.
    if (entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directories are listed in no particular order; sorting gives the same order on each run.
  std::ranges::sort(files);
  return files;
}

std::string ReadContentFile(const std::filesystem::path& file) {
  // Binary mode hands over the bytes as stored, with line ends left alone on every platform.
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw Error("{}: the file cannot be read", file.string());
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

std::vector<DataValue> ReadTextTable(const std::filesystem::path& file) {
  DataValue table = DataValue::Load(file);
  // Called only for its check: an entry that is not a string throws here, with its line, so
  // callers can read `text` directly.
  for (const DataValue& entry : table.items) entry.AsString();
  return std::move(table.items);
}

}  // namespace qm
