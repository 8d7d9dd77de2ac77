#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/blueprint.h"

namespace qm {

class SceneLibrary;

/// Writes out the shorthand of scene files: includes, repeats, conditions, templates with their parameters and slots,
/// and styles.
class BlueprintExpander {
 public:
  explicit BlueprintExpander(const SceneLibrary& library) : library_(library) {}

  Blueprint ExpandOne(const Blueprint& element);

 private:
  struct Scope {
    std::vector<std::pair<std::string_view, std::string>> variables;
    /// What the user of the template being written out put inside it, and has found no slot yet.
    std::vector<Blueprint>* slotContent = nullptr;
  };

  void Expand(const Blueprint& source, const Scope& scope, std::vector<Blueprint>& out);
  void ExpandChildren(const Blueprint& source, const Scope& scope, std::vector<Blueprint>& out);
  void ExpandRepeat(const Blueprint& repeat, const Blueprint& source, Scope scope, std::vector<Blueprint>& out);
  void ExpandInclude(const Blueprint& include, std::vector<Blueprint>& out);
  Blueprint ExpandTemplate(const Blueprint& declaration, Blueprint use);
  static void FillSlot(std::string_view slotName, std::vector<Blueprint>& content, std::vector<Blueprint>& out);
  static std::string Substitute(std::string_view text, const Scope& scope, const Blueprint& at);
  void ApplyStyles(Blueprint& element) const;
  void ApplyStyle(std::string_view names, Blueprint& element, int depth) const;

  const SceneLibrary& library_;
  int depth_ = 0;
};

}  // namespace qm
