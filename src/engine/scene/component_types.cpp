/*
 * Looks up, by element tag, class name or attribute, which component types to make; a miss gives
 * null.
 */
#include "engine/scene/component_types.h"

#include "engine/scene/animator.h"
#include "engine/scene/trigger.h"

namespace qm {

ComponentTypes::ComponentTypes() {
  // A tag without components still has an entry, so FindTag gives an empty list, not null, and the
  // element may be a bare object.
  AddTag<>("scene");
  AddTag<>("object");
  Add<Animator, Trigger>();
}

const ComponentTypes::Type* ComponentTypes::FindImplied(std::string_view attribute) const {
  const auto found = implied_.find(attribute);
  return found == implied_.end() ? nullptr : &found->second;
}

const ComponentTypes::Type* ComponentTypes::FindComponent(std::string_view name) const {
  const auto found = components_.find(name);
  return found == components_.end() ? nullptr : &found->second;
}

const std::vector<ComponentTypes::Type>* ComponentTypes::FindTag(std::string_view tag) const {
  const auto found = tags_.find(tag);
  return found == tags_.end() ? nullptr : &found->second;
}

}  // namespace qm
