#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// One element of a scene file with its templates, repeats and styles written out: the plan of one object, of one
/// component, or of a piece of data for one.
struct Blueprint {
  struct Attribute {
    /// The library keeps each name once, for all the files.
    std::string_view name;
    std::string value;
    /// A style may hold more than any one widget uses.
    bool fromStyle = false;
  };

  /// File and line, which messages write "file:line". The library keeps each file's name once for all its elements.
  struct Place {
    const std::string* file = nullptr;
    int line = 0;
  };

  std::string tag;
  std::vector<Attribute> attributes;
  std::vector<Blueprint> children;
  Place where;

  const Attribute* Find(std::string_view name) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.name == name) return &attribute;
    }
    return nullptr;
  }

  std::string_view Value(std::string_view name) const {
    const Attribute* attribute = Find(name);
    return attribute ? std::string_view(attribute->value) : std::string_view();
  }
};

}  // namespace qm

template <>
struct fmt::formatter<qm::Blueprint::Place> : fmt::formatter<std::string_view> {
  template <typename Context>
  auto format(const qm::Blueprint::Place& place, Context& context) const {
    return fmt::format_to(context.out(), "{}:{}", place.file ? std::string_view(*place.file) : "", place.line);
  }
};
