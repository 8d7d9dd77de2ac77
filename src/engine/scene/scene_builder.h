#pragma once

#include <deque>
#include <map>
#include <string_view>
#include <unordered_map>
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
  /// `within`'s nearest descendant of that name. Many paths in the tree begin alike, so each answer is kept until a
  /// bind changes the tree; those below `searched`, a child, are known to have none.
  Object* NearestDescendant(Object& within, std::string_view name, const Object* searched);
  /// Adds to `out` every descendant of `within` of that name that passes the test, and none inside those, in file
  /// order. Those below `searched`, a child, are left out.
  void CollectNamed(Object& within, std::string_view name, Binder::Test test, std::vector<Object*>& out,
                    const Object* searched);

 private:
  friend class Binder;

  /// An element's binder, and its components: a run of `components_`.
  struct Binding {
    Binder binder;
    size_t first;
    size_t count;
  };
  struct Connection {
    Action* action;
    std::string_view calls;
    Object* from;
    const Blueprint* element;
  };

  /// Where an object stands in the tree being built, counted in file order: its own number, and the number after its
  /// last descendant's.
  struct Place {
    int first = 0;
    int end = 0;
    bool Holds(int number) const { return number > first && number < end; }
  };
  struct NamedPlace {
    Place place;
    Object* object;
  };

  void KeepUpWithTree();
  void Index(Object& object);
  const Place* PlaceOf(const Object* object) const;
  void Make(const Blueprint& element, Object& object);
  static void ReadObjectFields(Binder& bind, Object& object);
  void Connect(const Connection& connection, std::string_view call) const;

  Scene& scene_;
  std::deque<Binding> bindings_;
  std::vector<Component*> components_;
  /// For every binder in turn, which of its element's attributes, and after them which child elements, something has
  /// read.
  std::vector<bool> taken_;
  std::vector<Connection> connections_;
  std::map<std::pair<const Object*, std::string_view>, Object*> nearest_;
  /// Each name in the tree being built, with the objects of that name in file order, so that a search of a subtree
  /// looks only at those. It is made again, and `nearest_` forgotten, when a bind has changed the scene's shape.
  Object* built_ = nullptr;
  uint64_t indexedShape_ = 0;
  bool isIndexed_ = false;
  std::vector<std::pair<const Object*, Place>> places_;
  std::unordered_map<std::string_view, std::vector<NamedPlace>> named_;
};

}  // namespace qm
