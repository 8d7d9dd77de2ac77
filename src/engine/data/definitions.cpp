/*
 * Builds typed records out of parsed content tables and hands them out by type and id. Sections
 * are first gathered by kind across all files and expanded, then records are made and shelved in
 * one pass and read in a second. A reference met while reading therefore resolves to an existing
 * object, though perhaps one whose fields are not filled yet. Settings stay as raw tables until a
 * caller reads them by name. Records are held as untyped pointers, so a lookup is valid only for a
 * type they were shelved under.
 */
#include "engine/data/definitions.h"

#include <algorithm>
#include <utility>

#include "engine/core/error.h"
#include "engine/data/families.h"

namespace qm {
namespace {

const Definitions* currentDefinitions = nullptr;

}  // namespace

// Scopes nest: each one remembers what was current before it and puts that back, so they must end
// in the reverse order of their creation. The definitions are only pointed to and must outlive the
// scope.
Definitions::Scope::Scope(const Definitions& definitions)
    : previous_(std::exchange(currentDefinitions, &definitions)) {}

Definitions::Scope::~Scope() { currentDefinitions = previous_; }

const Definitions& Definitions::Current() {
  if (!currentDefinitions) throw Error("definitions were asked for while no game is running");
  return *currentDefinitions;
}

Definitions::Definitions(const DefinitionKinds& kinds, std::vector<DataValue> files) {
  using Kind = DefinitionKinds::Kind;
  StringMap<std::vector<DataValue>> written;
  for (DataValue& file : files) {
    for (DataValue& section : file.items) {
      const bool known = std::ranges::find(kinds.kinds_, section.AsTable().key, &Kind::name) != kinds.kinds_.end();
      if (!known && section.key != "settings") section.Fail("there is no such kind of record");
      // Tables of one kind from several files join one list in file order, which lets `like` name
      // a record from another file.
      std::ranges::move(section.items, std::back_inserter(written[section.key]));
    }
  }
  for (DataValue& table : written["settings"]) AddSettings(std::move(table));

  // Every record exists before any is read, so that they can refer to each other in any order.
  std::vector<std::pair<const Kind*, DataValue>> sources;
  for (const Kind& kind : kinds.kinds_) {
    for (DataValue& source : ExpandRecords(written[std::string(kind.name)])) {
      // Growing `records_` moves only the shared pointers, so the raw address stays valid for the
      // shelves and for references.
      void* record = records_.emplace_back(kind.make()).get();
      Shelve(kind.type, record, source);
      // The base part may lie at another address than the whole record, and lookups cast straight
      // from `void*` to the base type. The base shelf therefore needs its own converted pointer.
      if (kind.baseType != kind.type) Shelve(kind.baseType, kind.toBase(record), source);
      sources.emplace_back(&kind, std::move(source));
    }
  }
  // `records_` and `sources` grew in step, so one index serves both.
  for (size_t index = 0; index < sources.size(); ++index) {
    const auto& [kind, source] = sources[index];
    RecordReader in(*this, source, source.key, mentions_);
    kind->read(records_[index].get(), in);
    in.Finish();
  }
}

std::shared_ptr<const Definitions> Definitions::FromFolder(const DefinitionKinds& kinds,
                                                           const std::filesystem::path& folder) {
  std::vector<DataValue> files;
  for (const auto& path : ContentFiles(folder, ".toml")) files.push_back(DataValue::Load(path));
  return std::make_shared<const Definitions>(kinds, std::move(files));
}

std::shared_ptr<const Definitions> Definitions::FromText(const DefinitionKinds& kinds, std::string_view toml) {
  return std::make_shared<const Definitions>(kinds, std::vector{DataValue::Parse(toml, "definitions")});
}

void Definitions::Shelve(std::type_index type, const void* record, const DataValue& source) {
  Shelf& shelf = shelves_[type];
  const auto [entry, isNew] = shelf.byId.emplace(source.key, record);
  // The pointer found here belongs to the earlier record, whose place was noted when it was
  // shelved.
  if (!isNew) source.Fail(fmt::format("the id is already used at {}", Where(entry->second)));
  shelf.inOrder.push_back(record);
  places_[record] = fmt::format("{} ({})", source.Where(), source.key);
}

void Definitions::AddSettings(DataValue table) {
  // Several files may each give some of one manager's settings.
  const auto [entry, isNew] = settings_.emplace(table.AsTable().key, SettingsTable{table});
  if (isNew) return;
  for (DataValue& field : table.items) {
    if (entry->second.table.Find(field.key)) field.Fail("the setting is given twice");
    entry->second.table.items.push_back(std::move(field));
  }
}

const Definitions::Shelf& Definitions::ShelfOf(std::type_index type) const {
  static const Shelf kEmpty;
  const auto shelf = shelves_.find(type);
  return shelf == shelves_.end() ? kEmpty : shelf->second;
}

std::size_t Definitions::MostOfAKind() const {
  std::size_t most = 0;
  // A base kind's shelf also counts derived records: 3 of its own and 2 of a derived kind make 5.
  for (const auto& [type, shelf] : shelves_) most = std::max(most, shelf.inOrder.size());
  return most;
}

const void* Definitions::FindRecord(const std::type_info& type, std::string_view id) const {
  const auto& byId = ShelfOf(type).byId;
  const auto record = byId.find(id);
  return record == byId.end() ? nullptr : record->second;
}

void Definitions::ReadSettingsWith(std::string_view name, const std::function<void(RecordReader&)>& read) const {
  static const DataValue kAbsent;
  const auto found = settings_.find(name);
  // The table counts as read from here on, even if the reading throws. Only a first reading adds
  // to the shared mentions; a later one, or one of an absent table, writes to a list that is
  // thrown away, so nothing is listed twice.
  const bool isFirstReading = found != settings_.end() && !std::exchange(found->second.wasRead, true);
  std::vector<Mention> repeated;
  RecordReader in(*this, found == settings_.end() ? kAbsent : found->second.table, std::string(name),
                  isFirstReading ? mentions_ : repeated);
  read(in);
  in.Finish();
}

std::vector<std::string> Definitions::UnreadSettings() const {
  std::vector<std::string> places;
  for (const auto& [name, settings] : settings_) {
    if (!settings.wasRead) places.push_back(fmt::format("{} ({})", settings.table.Where(), name));
  }
  return places;
}

}  // namespace qm
