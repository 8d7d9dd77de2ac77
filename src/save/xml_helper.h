#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ordered_table.h"
#include "save/xml_record.h"

/// The shapes that the save document is built from: typed attributes, lists, tables, and lists and tables of records.
///
/// Text forms never depend on the player's language. Readers are forgiving: a value that is missing or does not parse
/// takes its default or is skipped, and a missing list reads as empty. Only a key that occurs twice is an error, and a
/// list entry whose text is longer than the game could ever write.
namespace qm::XmlHelper {

std::string ToText(bool value);
std::string ToText(int value);
std::string ToText(int64_t value);
/// Seven significant digits.
std::string ToText(float value);
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value; }
template <typename Enum>
requires std::is_enum_v<Enum> std::string ToText(Enum value) {
  const std::string name(EnumName(value));
  return name.empty() ? ToText(static_cast<int>(value)) : name;
}

/// For bool, int, int64_t and float. Surrounding white space is allowed; infinity and NaN are not.
template <typename T>
std::optional<T> Parse(std::string_view text);

/// All the text inside an element. Throws when it is longer than any text that a save document holds.
std::string TextOf(XmlElement element);
/// The children that are elements, passing over any text between them.
std::vector<XmlElement> ChildElements(XmlElement parent);
/// Ignores letter case.
bool NameEquals(XmlElement element, std::string_view name);
bool NameEquals(pugi::xml_attribute attribute, std::string_view name);

template <typename T>
void AddNewAttribute(XmlElement element, const T& value, const char* name) {
  element.append_attribute(name).set_value(ToText(value).c_str());
}

template <typename T>
T LoadAttribute(XmlElement element, const char* name, T defaultValue) {
  return Parse<T>(element.attribute(name).value()).value_or(defaultValue);
}
inline bool LoadBoolAttribute(XmlElement element, const char* name, bool defaultValue = false) {
  return LoadAttribute(element, name, defaultValue);
}
inline int LoadIntAttribute(XmlElement element, const char* name, int defaultValue = 0) {
  return LoadAttribute(element, name, defaultValue);
}
inline int64_t LoadLongAttribute(XmlElement element, const char* name, int64_t defaultValue = 0) {
  return LoadAttribute(element, name, defaultValue);
}
inline float LoadFloatAttribute(XmlElement element, const char* name, float defaultValue = 0) {
  return LoadAttribute(element, name, defaultValue);
}
std::string LoadStringAttribute(XmlElement element, const char* name, std::string_view defaultValue = {});

template <typename List>
void AddBuiltInList(XmlElement parent, const List& list, const char* name) {
  XmlElement element = parent.append_child(name);
  for (const auto& item : list) element.append_child("entry").text().set(ToText(item).c_str());
}

void LoadIntList(XmlElement parent, std::vector<int>& list, const char* name);
void LoadFloatList(XmlElement parent, std::vector<float>& list, const char* name);
void LoadStringList(XmlElement parent, std::vector<std::string>& list, const char* name);

/// Entries are member names, in their exact letter case, or numbers.
template <typename Enum>
void LoadEnumList(XmlElement parent, std::vector<Enum>& list, const char* name) {
  list.clear();
  for (XmlElement entry : ChildElements(parent.child(name))) {
    const std::string text = TextOf(entry);
    if (const std::optional<Enum> member = ParseEnum<Enum>(text)) {
      list.push_back(*member);
    } else if (const std::optional<int> number = Parse<int>(text)) {
      list.push_back(static_cast<Enum>(*number));
    }
  }
}

template <typename Table>
void SaveDictionaryToXml(XmlElement parent, const Table& table, const char* name) {
  XmlElement element = parent.append_child(name);
  for (const auto& [key, value] : table) {
    XmlElement entry = element.append_child("entry");
    AddNewAttribute(entry, std::string_view(key), "key");
    AddNewAttribute(entry, value, "value");
  }
}

void LoadStringIntDictionary(XmlElement parent, OrderedTable<int>& table, const char* name);
void LoadStringLongDictionary(XmlElement parent, OrderedTable<int64_t>& table, const char* name);
void LoadStringFloatDictionary(XmlElement parent, OrderedTable<float>& table, const char* name);

namespace detail {

// Lists and tables hold their records either directly or through a shared pointer.
inline const IXml& RecordOf(const IXml& record) { return record; }
template <typename Record>
const IXml& RecordOf(const std::shared_ptr<Record>& record) {
  return *record;
}

inline void LoadRecord(IXml& record, XmlElement element) { record.LoadFromXml(element); }
template <typename Record>
void LoadRecord(std::shared_ptr<Record>& record, XmlElement element) {
  record = std::make_shared<Record>();
  record->LoadFromXml(element);
}

}  // namespace detail

template <typename List>
void AddIXmlList(XmlElement parent, const List& list, const char* name) {
  XmlElement element = parent.append_child(name);
  for (const auto& record : list) detail::RecordOf(record).SaveToXml(element);
}

template <typename Record>
void LoadIXmlList(XmlElement parent, std::vector<Record>& list, const char* name) {
  list.clear();
  for (XmlElement child : ChildElements(parent.child(name))) {
    Record record;
    detail::LoadRecord(record, child);
    list.push_back(std::move(record));
  }
}

template <typename Record>
void SaveIXmlDictionary(XmlElement parent, const OrderedTable<Record>& table, const char* name) {
  XmlElement element = parent.append_child(name);
  for (const auto& [key, record] : table) {
    AddNewAttribute(detail::RecordOf(record).SaveToXml(element), std::string_view(key), "dictionarykey");
  }
}

/// A record without a key is read and dropped.
template <typename Record>
void LoadIXmlDictionary(XmlElement parent, OrderedTable<Record>& table, const char* name) {
  table.clear();
  for (XmlElement child : ChildElements(parent.child(name))) {
    const std::string key = LoadStringAttribute(child, "dictionarykey");
    Record record;
    detail::LoadRecord(record, child);
    if (!key.empty()) table.Add(key, std::move(record));
  }
}

}  // namespace qm::XmlHelper
