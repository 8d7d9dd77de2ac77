#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/binder.h"
#include "engine/scene/blueprint.h"

namespace qm {

/// Turns one blueprint into objects: it makes them all, then binds their components, then connects their handlers, so
/// that anything may refer to anything else.
class SceneBuilder {
 public:
  explicit SceneBuilder(Scene& scene) : scene_(scene) {}

  void Build(const Blueprint& blueprint, Object& object);
  void ConnectLater(Action& action, std::string_view calls, Object& from, const Blueprint& element);
  /// `within`'s nearest descendant of that name. The tree stands still while it is bound, and many paths in it begin
  /// alike, so each answer is kept; those below `searched`, a child, are known to have none.
  Object* NearestDescendant(Object& within, std::string_view name, const Object* searched);

 private:
  struct Binding {
    Binder binder;
    std::vector<Component*> components;
  };
  struct Connection {
    Action* action;
    std::string_view calls;
    Object* from;
    const Blueprint* element;
  };

  void Make(const Blueprint& element, Object& object);
  static void ReadObjectFields(Binder& bind, Object& object);
  void Connect(const Connection& connection, std::string_view call) const;

  Scene& scene_;
  std::deque<Binding> bindings_;
  std::vector<Connection> connections_;
  std::map<std::pair<const Object*, std::string_view>, Object*> nearest_;
};

}  // namespace qm
