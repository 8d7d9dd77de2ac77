#pragma once

#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/strings.h"

namespace qm {

/// A table keyed by text that lists its pairs in the order they were added, so that saves and screens are stable.
/// References to values survive additions, but not removals.
template <typename Value>
class OrderedTable {
 public:
  using Entry = std::pair<std::string, Value>;

  OrderedTable() = default;
  OrderedTable(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Add(entry.first, entry.second);
  }

  /// Throws when the key is taken.
  Value& Add(std::string_view key, Value value) {
    if (!places_.emplace(key, entries_.size()).second) throw Error("the key '{}' occurs twice", key);
    return entries_.emplace_back(std::string(key), std::move(value)).second;
  }

  /// Adds a default value when the key is new.
  Value& operator[](std::string_view key) {
    Value* value = Find(key);
    return value ? *value : Add(key, Value{});
  }

  const Value* Find(std::string_view key) const {
    const auto place = places_.find(key);
    return place == places_.end() ? nullptr : &entries_[place->second].second;
  }
  Value* Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  /// Throws when the key is missing.
  const Value& At(std::string_view key) const {
    const Value* value = Find(key);
    if (!value) throw Error("the key '{}' is not in the table", key);
    return *value;
  }
  Value& At(std::string_view key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  Value GetOr(std::string_view key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  bool Contains(std::string_view key) const { return places_.contains(key); }

  bool Remove(std::string_view key) {
    return RemoveIf([wanted = std::string(key)](const Entry& entry) { return entry.first == wanted; }) > 0;
  }

  template <typename Test>
  size_t RemoveIf(Test test) {
    const size_t removed = std::erase_if(entries_, test);
    if (removed == 0) return 0;
    places_.clear();
    for (size_t place = 0; place < entries_.size(); ++place) places_.emplace(entries_[place].first, place);
    return removed;
  }

  void clear() {
    entries_.clear();
    places_.clear();
  }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  bool operator==(const OrderedTable& other) const { return entries_ == other.entries_; }

 private:
  std::deque<Entry> entries_;
  StringMap<size_t> places_;
};

}  // namespace qm
