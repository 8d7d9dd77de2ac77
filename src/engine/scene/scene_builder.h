#pragma once

#include <deque>
#include <string_view>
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
};

}  // namespace qm
