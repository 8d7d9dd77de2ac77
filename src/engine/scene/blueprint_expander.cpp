/*
 * Turns one element of a scene file into a finished blueprint in two passes. The first walks down
 * the tree, fills in `${...}` from the scope, drops what a condition rules out, and puts the
 * resulting elements in place of repeats, includes, slots and template uses. The second adds style
 * attributes, and must wait until templates have merged their `style` lists. A scope carries the
 * variables in sight and the content still waiting for a slot.
 */
#include "engine/scene/blueprint_expander.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "engine/core/error.h"
#include "engine/scene/scene_library.h"

namespace qm {
namespace {

constexpr int kDeepestNesting = 100;

// The whole text has to be a number that fits an int: "-4" passes, while "", "+4", "4px" and
// "99999999999" throw.
int WholeNumber(std::string_view text, const Blueprint& at) {
  int number = 0;
  const auto [end, failure] = std::from_chars(text.begin(), text.end(), number);
  if (failure != std::errc() || end != text.end()) throw Error("{}: '{}' is not a whole number", at.where, text);
  return number;
}

std::string TakeAttribute(Blueprint& element, std::string_view name) {
  std::string value(element.Value(name));
  std::erase_if(element.attributes, [name](const auto& attribute) { return attribute.name == name; });
  return value;
}

bool IsSet(std::string_view condition) { return !condition.empty() && condition != "false" && condition != "0"; }

}  // namespace

// Only the first result is kept, even from a repeat or include at the top; `at` throws when a
// condition left nothing.
Blueprint BlueprintExpander::ExpandOne(const Blueprint& element) {
  std::vector<Blueprint> expanded;
  Expand(element, {}, expanded);
  ApplyStyles(expanded.at(0));
  return std::move(expanded[0]);
}

void BlueprintExpander::Expand(const Blueprint& source, const Scope& scope, std::vector<Blueprint>& out) {
  Blueprint element{source.tag, {}, {}, source.where};
  element.attributes.reserve(source.attributes.size());
  for (const Blueprint::Attribute& attribute : source.attributes) {
    std::string value = Substitute(attribute.value, scope, source);
    // An empty parameter leaves the attribute out, so that a template's parts can be optional.
    if (!value.empty() || attribute.value.empty()) element.attributes.push_back({attribute.name, std::move(value)});
  }
  // Asks `source`, because a condition such as `if="${x}"` with an empty `x` is already gone from
  // `element`, yet must count as not set.
  if (source.Find("if") && !IsSet(TakeAttribute(element, "if"))) return;
  if (source.Find("unless") && IsSet(TakeAttribute(element, "unless"))) return;

  if (element.tag == "repeat") return ExpandRepeat(element, source, scope, out);
  if (element.tag == "include") return ExpandInclude(element, out);
  if (element.tag == "slot" && scope.slotContent) return FillSlot(element.Value("name"), *scope.slotContent, out);

  // Children are written out in the user's scope before a template receives them, so they see the
  // variables around the use and not the template's parameters.
  ExpandChildren(source, scope, element.children);
  const auto declaration = library_.templates_.find(element.tag);
  out.push_back(declaration == library_.templates_.end() ? std::move(element)
                                                         : ExpandTemplate(declaration->second, std::move(element)));
}

void BlueprintExpander::ExpandChildren(const Blueprint& source, const Scope& scope, std::vector<Blueprint>& out) {
  if (++depth_ > kDeepestNesting) throw Error("{}: a template or file contains itself", source.where);
  for (const Blueprint& child : source.children) Expand(child, scope, out);
  --depth_;
}

// `repeat` has its attributes filled in, while `source` has the raw children, expanded anew each
// turn. With `count="3" from="2"` the index runs 2, 3, 4; with `each="a b"` there are two turns
// and `count` is not read.
void BlueprintExpander::ExpandRepeat(const Blueprint& repeat, const Blueprint& source, Scope scope,
                                     std::vector<Blueprint>& out) {
  const std::vector<std::string_view> items = Split(repeat.Value("each"));
  const int count = repeat.Find("each") ? static_cast<int>(items.size()) : WholeNumber(repeat.Value("count"), repeat);
  const int first = repeat.Find("from") ? WholeNumber(repeat.Value("from"), repeat) : 0;
  const size_t outerVariables = scope.variables.size();
  for (int turn = 0; turn < count; ++turn) {
    // Drops the last turn's variables but keeps the outer ones. An inner `i` hides an outer `i`,
    // since `Substitute` looks from the back.
    scope.variables.resize(outerVariables);
    scope.variables.emplace_back(repeat.Find("index") ? repeat.Value("index") : "i", std::to_string(first + turn));
    if (!items.empty()) scope.variables.emplace_back(repeat.Find("as") ? repeat.Value("as") : "item", items[turn]);
    ExpandChildren(source, scope, out);
  }
}

void BlueprintExpander::ExpandInclude(const Blueprint& include, std::vector<Blueprint>& out) {
  const auto file = library_.files_.find(include.Value("file"));
  if (file == library_.files_.end()) throw Error("{}: there is no file '{}'", include.where, include.Value("file"));
  // The empty scope keeps the includer's variables and slot content out of the file.
  ExpandChildren(file->second, {}, out);
}

Blueprint BlueprintExpander::ExpandTemplate(const Blueprint& declaration, Blueprint use) {
  Scope scope{{}, &use.children};
  for (const Blueprint::Attribute& parameter : declaration.attributes) {
    if (parameter.name == "name") continue;
    const bool isGiven = use.Find(parameter.name) != nullptr;
    scope.variables.emplace_back(parameter.name, isGiven ? TakeAttribute(use, parameter.name) : parameter.value);
  }
  std::vector<Blueprint> roots;
  ExpandChildren(declaration, scope, roots);
  if (roots.size() != 1) throw Error("{}: a template holds exactly one element", declaration.where);

  Blueprint& root = roots[0];
  root.where = use.where;
  for (Blueprint::Attribute& attribute : use.attributes) {
    const std::string inherited = TakeAttribute(root, attribute.name);
    // Other attributes of the use replace the root's, but these two lists grow: `panel` on the
    // root and `wide` on the use give `panel wide`, and `ApplyStyle` lets the later name win.
    if (attribute.name == "style" || attribute.name == "component") attribute.value.insert(0, inherited + " ");
    root.attributes.push_back(std::move(attribute));
  }
  std::ranges::move(use.children, std::back_inserter(root.children));
  return std::move(root);
}

void BlueprintExpander::FillSlot(std::string_view slotName, std::vector<Blueprint>& content,
                                 std::vector<Blueprint>& out) {
  std::erase_if(content, [&](Blueprint& element) {
    // Components written inside a template's use belong to its outermost object, not to the slot's parent.
    const bool isComponent = element.tag[0] >= 'A' && element.tag[0] <= 'Z';
    // A slot without a name takes the elements without `into`, as both read as empty. What is
    // taken leaves `content`, so a second slot of that name gets nothing.
    if (isComponent || element.Value("into") != slotName) return false;
    // Otherwise the same `into` would be matched again when this slot sits inside the use of
    // another template.
    TakeAttribute(element, "into");
    out.push_back(std::move(element));
    return true;
  });
}

std::string BlueprintExpander::Substitute(std::string_view text, const Scope& scope, const Blueprint& at) {
  std::string result;
  for (size_t open; (open = text.find("${")) != text.npos;) {
    const size_t close = text.find('}', open);
    if (close == text.npos) throw Error("{}: a '${{' is never closed", at.where);
    const std::string_view expression = text.substr(open + 2, close - open - 2);
    // The first sign splits the expression, so a variable's name cannot contain one. With `i` = 3,
    // `${i*20}` gives 60 and `${i+-2}` gives 1; a second operation, as in `${i+1+1}`, fails in
    // `WholeNumber`.
    const size_t sign = std::min(expression.find_first_of("+-*"), expression.size());
    const auto variable = std::find_if(scope.variables.rbegin(), scope.variables.rend(),
                                       [&](const auto& entry) { return entry.first == expression.substr(0, sign); });
    if (variable == scope.variables.rend()) throw Error("{}: there is no parameter '{}'", at.where, expression);
    result += text.substr(0, open);
    if (sign == expression.size()) {
      result += variable->second;
    } else {
      const int left = WholeNumber(variable->second, at);
      const int right = WholeNumber(expression.substr(sign + 1), at);
      const char operation = expression[sign];
      result += std::to_string(operation == '+' ? left + right : operation == '-' ? left - right : left * right);
    }
    text.remove_prefix(close + 1);
  }
  return result.append(text);
}

void BlueprintExpander::ApplyStyles(Blueprint& element) const {
  // Strongest first: attributes already on the element, then its named styles, then the style of
  // its tag.
  if (element.Find("style")) ApplyStyle(TakeAttribute(element, "style"), element, 0);
  // The style named after a tag holds that widget's defaults.
  if (library_.styles_.contains(element.tag)) ApplyStyle(element.tag, element, 0);
  // This is the last change to the element, and the main scene's elements are many.
  element.attributes.shrink_to_fit();
  element.children.shrink_to_fit();
  for (Blueprint& child : element.children) ApplyStyles(child);
}

void BlueprintExpander::ApplyStyle(std::string_view names, Blueprint& element, int depth) const {
  if (depth > kDeepestNesting) throw Error("{}: the style '{}' contains itself", element.where, names);
  const std::vector<std::string_view> styles = Split(names);
  // What is set first stays, so the last style named is applied first.
  for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
    const auto style = library_.styles_.find(*name);
    if (style == library_.styles_.end()) throw Error("{}: there is no style '{}'", element.where, *name);
    for (const Blueprint::Attribute& attribute : style->second.attributes) {
      if (attribute.name == "name" || attribute.name == "style" || element.Find(attribute.name)) continue;
      element.attributes.push_back({attribute.name, attribute.value, true});
    }
    // Comes after the style's own attributes, so those win over the ones it builds on. For `a b`,
    // where `b` builds on `c`, the order is `b`, `c`, `a`.
    ApplyStyle(style->second.Value("style"), element, depth + 1);
  }
}

}  // namespace qm
