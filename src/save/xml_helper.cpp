/*
 * Turns values into the text of a save document and back. Element and key names in lists and
 * tables go through ChildElements and NameEquals, numbers through Parse, and element text through
 * TextOf. Bad or absent numbers are dropped rather than reported, but a text beyond the size limit
 * throws, and that exception passes through the list loaders to their caller.
 */
#include "save/xml_helper.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "save/document_limits.h"
#include "save/refused_game.h"

namespace qm::XmlHelper {
namespace {

constexpr int kFloatDigits = 7;

bool IsText(pugi::xml_node node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

/// The node after `node` in document order, staying inside `top`. It loops rather than recurses, since a damaged
/// document may be nested to any depth.
pugi::xml_node NextWithin(pugi::xml_node node, pugi::xml_node top) {
  // Goes down first, then sideways, then up. If top holds x, then b with y inside, then z, the
  // walk visits x, b, y, z: y has no sibling, so it climbs to b and takes b's. Stopping the climb
  // at top keeps it from straying into top's own siblings.
  if (node.first_child()) return node.first_child();
  while (node != top && !node.next_sibling()) node = node.parent();
  return node == top ? pugi::xml_node() : node.next_sibling();
}

template <typename T>
void LoadNumberList(XmlElement parent, std::vector<T>& list, const char* name) {
  // Cleared first, so a missing element leaves an empty list. Entries that do not parse are left
  // out and later ones move up: 1, x, 3 loads as 1, 3.
  list.clear();
  for (XmlElement entry : ChildElements(parent.child(name))) {
    if (const std::optional<T> number = Parse<T>(TextOf(entry))) list.push_back(*number);
  }
}

template <typename T>
void LoadNumberTable(XmlElement parent, OrderedTable<T>& table, const char* name) {
  table.clear();
  for (XmlElement entry : ChildElements(parent.child(name))) {
    std::string_view key;
    std::optional<T> value;
    // Walks over the attributes because looking one up by name would be case-sensitive. An entry
    // without a readable value is skipped.
    for (pugi::xml_attribute attribute : entry.attributes()) {
      if (NameEquals(attribute, "key")) key = attribute.value();
      if (NameEquals(attribute, "value")) value = Parse<T>(attribute.value());
    }
    if (value) table.Add(key, *value);
  }
}

}  // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int value) { return std::to_string(value); }
std::string ToText(int64_t value) { return std::to_string(value); }

std::string ToText(float value) {
  char digits[32];
  // General format with 7 significant digits writes 0.5 as 0.5 and 1e10 as 1e+10, which the next
  // line turns into 1E+10. The buffer has ample room for sign, digits, point and exponent.
  char* end = std::to_chars(digits, std::end(digits), value, std::chars_format::general, kFloatDigits).ptr;
  std::replace(digits, end, 'e', 'E');
  return {digits, end};
}

template <typename T>
std::optional<T> Parse(std::string_view text) {
  text = Trimmed(text);
  if constexpr (std::is_same_v<T, bool>) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
  } else {
    // from_chars accepts no leading plus, so one is removed: +5 gives 5. In +-5 the plus stays,
    // which makes from_chars refuse the text instead of reading -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number in range, so 12abc is refused although it starts with one.
    // The finite check is for floats, where from_chars also accepts inf and nan.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
  }
}
// The template's body is in this source file, so callers elsewhere can link only to the types
// instantiated here.
template std::optional<bool> Parse(std::string_view);
template std::optional<int> Parse(std::string_view);
template std::optional<int64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);

std::string TextOf(XmlElement element) {
  std::string text;
  // Collects text at any depth, so pieces split by a comment or a nested element are joined in
  // document order.
  for (pugi::xml_node node = element.first_child(); node; node = NextWithin(node, element)) {
    if (!IsText(node)) continue;
    text += node.value();
    // Pieces that each pass may join into a text that the game could never write back.
    if (text.size() > DocumentLimits::kLongestOtherText) {
      throw RefusedGame(Refusal::BeyondTheGame, "its {} holds a text longer than {} bytes", element.name(),
                        DocumentLimits::kLongestOtherText);
    }
  }
  return text;
}

std::vector<XmlElement> ChildElements(XmlElement parent) {
  std::vector<XmlElement> elements;
  // Text and comments between elements are skipped. A null parent has no children and gives an
  // empty list, so callers can pass the result of child() unchecked.
  for (pugi::xml_node child : parent.children()) {
    if (child.type() == pugi::node_element) elements.push_back(child);
  }
  return elements;
}

bool NameEquals(XmlElement element, std::string_view name) { return EqualsIgnoringCase(element.name(), name); }
bool NameEquals(pugi::xml_attribute attribute, std::string_view name) {
  return EqualsIgnoringCase(attribute.name(), name);
}

std::string LoadStringAttribute(XmlElement element, const char* name, std::string_view defaultValue) {
  // This lookup is case-sensitive, unlike NameEquals. An attribute that is present but empty
  // returns an empty text, not the default.
  const pugi::xml_attribute attribute = element.attribute(name);
  return std::string(attribute ? attribute.value() : defaultValue);
}

void LoadIntList(XmlElement parent, std::vector<int>& list, const char* name) { LoadNumberList(parent, list, name); }
void LoadFloatList(XmlElement parent, std::vector<float>& list, const char* name) {
  LoadNumberList(parent, list, name);
}

void LoadStringList(XmlElement parent, std::vector<std::string>& list, const char* name) {
  list.clear();
  for (XmlElement entry : ChildElements(parent.child(name))) list.push_back(TextOf(entry));
}

void LoadStringIntDictionary(XmlElement parent, OrderedTable<int>& table, const char* name) {
  LoadNumberTable(parent, table, name);
}

void LoadStringLongDictionary(XmlElement parent, OrderedTable<int64_t>& table, const char* name) {
  LoadNumberTable(parent, table, name);
}

void LoadStringFloatDictionary(XmlElement parent, OrderedTable<float>& table, const char* name) {
  LoadNumberTable(parent, table, name);
}

}  // namespace qm::XmlHelper
