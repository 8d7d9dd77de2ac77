/*
 * Turns a path such as "a/b" into the scene objects it names, starting from the scene's root. Each
 * step searches below everything the step before it found, so an ambiguous path yields several
 * objects, which FindObject refuses.
 */
#include "pilot/object_path.h"

#include <algorithm>
#include <optional>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "pilot/script.h"

namespace qm {
namespace {

// Skipping an inactive child skips all that lies below it too. Nested parents can both reach the
// same object, hence the check for duplicates.
void CollectVisible(Object& parent, std::string_view name, std::vector<Object*>& found) {
  for (Object* child : parent.LiveChildren()) {
    if (!child->IsActive()) continue;
    if (child->Name() == name && std::ranges::find(found, child) == found.end()) found.push_back(child);
    CollectVisible(*child, name, found);
  }
}

std::vector<Object*> FindBelow(const std::vector<Object*>& parents, std::string_view step) {
  const size_t bracket = step.ends_with(']') ? step.find('[') : step.npos;
  std::vector<Object*> found;
  for (Object* parent : parents) CollectVisible(*parent, step.substr(0, bracket), found);
  if (bracket == step.npos) return found;
  // For "slot[2]" the bracket is at 4 and the size is 7, so this reads the one character at 5. An
  // index out of range finds nothing.
  const double index = Arguments(step.substr(bracket + 1, step.size() - bracket - 2)).Number();
  if (index < 0 || index >= static_cast<double>(found.size())) return {};
  return {found[static_cast<size_t>(index)]};
}

}  // namespace

std::vector<Object*> FindObjects(std::string_view path) {
  std::vector<Object*> found{&Engine::Current().CurrentScene().Root()};
  for (const std::string_view step : Split(path, "/")) found = FindBelow(found, step);
  return found;
}

Object& FindObject(std::string_view path) {
  const std::vector<Object*> found = FindObjects(path);
  if (found.empty()) throw Error("nothing visible is called '{}'", path);
  if (found.size() == 1) return *found[0];
  std::string candidates;
  for (size_t i = 0; i < found.size(); ++i) candidates += fmt::format("\n  [{}] {}", i, found[i]->Path());
  throw Error("'{}' could be any of:{}", path, candidates);
}

}  // namespace qm
