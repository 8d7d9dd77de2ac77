#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/mention.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"

namespace qm {

/// The kinds of definition record that content files may hold.
class DefinitionKinds {
 public:
  /// `Record` has a `kKind`, the name of its tables, and a `Read(RecordReader&)`. Naming its `Base` also lists it, and
  /// lets it be referred to, among the records of that kind, with which it then shares its ids.
  template <typename Record, typename Base = Record>
  void Add() {
    kinds_.push_back({Record::kKind, typeid(Record), typeid(Base),
                      [] { return std::shared_ptr<void>(std::make_shared<Record>()); },
                      [](void* record, RecordReader& in) { static_cast<Record*>(record)->Read(in); },
                      [](void* record) -> void* { return static_cast<Base*>(static_cast<Record*>(record)); }});
  }

 private:
  friend class Definitions;
  struct Kind {
    std::string_view name;
    std::type_index type;
    std::type_index baseType;
    std::shared_ptr<void> (*make)();
    void (*read)(void*, RecordReader&);
    void* (*toBase)(void*);
  };
  std::vector<Kind> kinds_;
};

/// Every definition record of the game, read once and never changed, so that several games in one process can share
/// them. Loading throws on the first mistake, with its file and line.
class Definitions {
 public:
  /// While it lives, `Current()` gives these definitions.
  class Scope {
   public:
    explicit Scope(const Definitions& definitions);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    const Definitions* previous_;
  };

  Definitions(const DefinitionKinds& kinds, std::vector<DataValue> files);
  static std::shared_ptr<const Definitions> FromFolder(const DefinitionKinds& kinds,
                                                       const std::filesystem::path& folder);
  static std::shared_ptr<const Definitions> FromText(const DefinitionKinds& kinds, std::string_view toml);

  static const Definitions& Current();

  /// In the order of the files, and of the records within each.
  template <typename Record>
  std::vector<const Record*> All() const {
    std::vector<const Record*> records;
    for (const void* record : ShelfOf(typeid(Record)).inOrder) records.push_back(static_cast<const Record*>(record));
    return records;
  }

  /// How many records the kind with the most of them has.
  std::size_t MostOfAKind() const;

  template <typename Record>
  const Record* Find(std::string_view id) const {
    return static_cast<const Record*>(FindRecord(typeid(Record), id));
  }
  const void* FindRecord(const std::type_info& type, std::string_view id) const;
  /// The same, for an id that must exist: throws "there is no <kind> '<id>'".
  template <typename Record>
  const Record& Get(std::string_view id) const {
    if (const Record* record = Find<Record>(id)) return *record;
    throw Error("there is no {} '{}'", Record::kKind, id);
  }

  /// Has `settings` read its own authored values from the table `[settings.<name>]`, which may be absent.
  template <typename Settings>
  void ReadSettings(std::string_view name, Settings& settings) const {
    ReadSettingsWith(name, [&settings](RecordReader& in) { settings.Read(in); });
  }

  /// The file, line and id of a record, for messages about it.
  const std::string& Where(const void* record) const { return places_.at(record); }
  /// What the records, and the settings read so far, name outside themselves.
  const std::vector<Mention>& Mentions() const { return mentions_; }
  /// Where `[settings.*]` tables stand that nothing has read yet.
  std::vector<std::string> UnreadSettings() const;

 private:
  struct Shelf {
    std::vector<const void*> inOrder;
    StringMap<const void*> byId;
  };
  struct SettingsTable {
    DataValue table;
    mutable bool wasRead = false;
  };

  const Shelf& ShelfOf(std::type_index type) const;
  void Shelve(std::type_index type, const void* record, const DataValue& source);
  void AddSettings(DataValue table);
  void ReadSettingsWith(std::string_view name, const std::function<void(RecordReader&)>& read) const;

  std::vector<std::shared_ptr<void>> records_;
  std::unordered_map<std::type_index, Shelf> shelves_;
  std::unordered_map<const void*, std::string> places_;
  StringMap<SettingsTable> settings_;
  mutable std::vector<Mention> mentions_;
};

}  // namespace qm
