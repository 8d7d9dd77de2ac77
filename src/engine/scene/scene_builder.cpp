/*
 * Turns a blueprint into objects and components, starting at a given object, in three passes. Make
 * creates the whole tree and notes which components belong to which element; then the components
 * are bound, element by element; last, the calls noted by ConnectLater are tied to handlers. So
 * binding can search the finished tree, and connecting meets bound components. Searches by name
 * within the built tree keep their results or use an index, and both are dropped when the scene's
 * shape version has changed.
 */
#include "engine/scene/scene_builder.h"

#include <algorithm>
#include <span>

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"

namespace qm {

void SceneBuilder::Build(const Blueprint& blueprint, Object& object) {
  built_ = &object;
  Make(blueprint, object);
  for (auto& [binder, first, count] : bindings_) {
    for (Component* component : std::span(components_).subspan(first, count)) {
      binder.component_ = component;
      component->Bind(binder);
    }
    binder.Finish();
  }
  for (const Connection& connection : connections_) {
    for (const std::string_view call : Split(connection.calls, ";")) Connect(connection, call);
  }
}

void SceneBuilder::ConnectLater(Action& action, std::string_view calls, Object& from, const Blueprint& element) {
  connections_.push_back({&action, calls, &from, &element});
}

Object* SceneBuilder::NearestDescendant(Object& within, std::string_view name, const Object* searched) {
  KeepUpWithTree();
  const auto [known, isNew] = nearest_.try_emplace({&within, name});
  // A null is remembered too. The searched child is not in the key, since by contract nothing
  // below it has the name.
  if (isNew) known->second = within.NearestDescendant(name, searched);
  return known->second;
}

namespace {

/// The same search through the objects themselves, for those outside the tree being built.
template <typename Test>
void CollectNamedBelow(Object& within, std::string_view name, Test test, std::vector<Object*>& out,
                       const Object* searched) {
  for (const auto& child : within.Children()) {
    if (child->Name() == name && test(*child)) {
      out.push_back(child.get());
    } else if (child.get() != searched) {
      CollectNamedBelow(*child, name, test, out, nullptr);
    }
  }
}

}  // namespace

void SceneBuilder::CollectNamed(Object& within, std::string_view name, Binder::Test test, std::vector<Object*>& out,
                                const Object* searched) {
  KeepUpWithTree();
  const Place* outer = PlaceOf(&within);
  if (!outer) return CollectNamedBelow(within, name, test, out, searched);
  const auto named = named_.find(name);
  if (named == named_.end()) return;
  const Place* skipped = searched ? PlaceOf(searched) : nullptr;
  // A match hides everything inside it, as `searched` does; each is a run of the file order, which is stepped over.
  const std::vector<NamedPlace>& candidates = named->second;
  const auto first = [](const NamedPlace& candidate) { return candidate.place.first; };
  const Place* found = nullptr;
  // Starts behind the outer object itself. If that spans 2 up to 9 and the name stands at 2, 4, 5
  // and 9, then 4 is tested first; if it matches and spans 4 up to 7, 5 is passed over, and 9 ends
  // the loop.
  auto next = std::ranges::upper_bound(candidates, outer->first, {}, first);
  while (next != candidates.end() && next->place.first < outer->end) {
    if (const Place* hiding = found && found->Holds(next->place.first)       ? found
                              : skipped && skipped->Holds(next->place.first) ? skipped
                                                                             : nullptr) {
      next = std::ranges::lower_bound(next, candidates.end(), hiding->end, {}, first);
    } else if (test(*next->object)) {
      out.push_back(next->object);
      // Matches come in file order and do not overlap, so just the latest can hide the next
      // candidate.
      found = &next->place;
      ++next;
    } else {
      // A candidate that fails the test hides nothing, so those inside it still get their turn.
      ++next;
    }
  }
}

const SceneBuilder::Place* SceneBuilder::PlaceOf(const Object* object) const {
  const auto known = std::ranges::lower_bound(places_, object, {}, &std::pair<const Object*, Place>::first);
  return known != places_.end() && known->first == object ? &known->second : nullptr;
}

void SceneBuilder::KeepUpWithTree() {
  if (isIndexed_ && indexedShape_ == scene_.ShapeVersion()) return;
  nearest_.clear();
  places_.clear();
  named_.clear();
  Index(*built_);
  std::ranges::sort(places_, {}, &std::pair<const Object*, Place>::first);
  indexedShape_ = scene_.ShapeVersion();
  isIndexed_ = true;
}

// Numbers the objects in file order; end is the first number after the subtree. For a root with a
// (holding b) and c, the root gets 0 to 4, a 1 to 3, b 2 to 3 and c 3 to 4.
void SceneBuilder::Index(Object& object) {
  const int first = static_cast<int>(places_.size());
  places_.push_back({&object, {first, 0}});
  std::vector<NamedPlace>& sameName = named_[object.Name()];
  // Kept as a position, as a descendant of the same name can grow the list and move its entries.
  const size_t at = sameName.size();
  sameName.push_back({{first, 0}, &object});
  for (const auto& child : object.Children()) Index(*child);
  const int end = static_cast<int>(places_.size());
  places_[first].second.end = end;
  sameName[at].place.end = end;
}

void SceneBuilder::Make(const Blueprint& element, Object& object) {
  const ComponentTypes& types = scene_.Library().Types();
  // Used again after the recursion below has added more bindings, so bindings_ must keep
  // references valid as it grows.
  Binding& binding = bindings_.emplace_back(Binding{Binder(*this, object, element), components_.size(), 0});
  const auto* tagComponents = types.FindTag(element.tag);
  if (!tagComponents) binding.binder.Fail("there is no such kind of object");
  // Comes before any child is made, since a child takes shown_ from this object.
  ReadObjectFields(binding.binder, object);

  for (const ComponentTypes::Type& type : *tagComponents) components_.push_back(&object.Attach(type.make()));
  std::vector<std::string> componentNames;
  binding.binder.Field("component", componentNames);
  for (const std::string& name : componentNames) {
    const ComponentTypes::Type* type = types.FindComponent(name);
    if (!type) binding.binder.Fail(fmt::format("there is no component '{}'", name));
    components_.push_back(&object.Attach(type->make()));
  }
  for (const Blueprint::Attribute& attribute : element.attributes) {
    const ComponentTypes::Type* type = types.FindImplied(attribute.name);
    const auto isOfType = [type](const Component* component) { return typeid(*component) == *type->info; };
    // A component of exactly this type on the element is not added again, so two attributes may
    // imply the same one.
    if (type && std::ranges::none_of(std::span(components_).subspan(binding.first), isOfType)) {
      components_.push_back(&object.Attach(type->make()));
    }
  }
  // Set before the children add theirs, so the element's own components form one unbroken run.
  binding.count = components_.size() - binding.first;

  for (size_t index = 0; index < element.children.size(); ++index) {
    const Blueprint& child = element.children[index];
    if (types.FindTag(child.tag)) {
      Make(child, object.AddChild(""));
    } else if (const ComponentTypes::Type* type = types.FindComponent(child.tag)) {
      // A component written as a child element sits on this object but is bound to its own
      // element.
      bindings_.push_back({Binder(*this, object, child), components_.size(), 1});
      components_.push_back(&object.Attach(type->make()));
    } else {
      continue;
    }
    binding.binder.TakeChild(index);
  }
}

void SceneBuilder::ReadObjectFields(Binder& bind, Object& object) {
  if (std::string name; bind.Field("name", name)) object.SetName(std::move(name));
  bool hidden = false;
  bind.Field("hidden", hidden);
  object.active_ = !hidden;
  object.shown_ = object.shown_ && !hidden;
  bind.Field("position", object.position_);
  if (Vec3 degrees; bind.Field("rotation", degrees)) object.rotation_ = FromEuler(degrees);
  bind.Field("scale", object.scale_);
  bind.Field("alpha", object.alpha_);
}

void SceneBuilder::Connect(const Connection& connection, std::string_view call) const {
  // "Door.Open(3)" has its bracket at 9 and its dot at 4, which gives the name Open and the
  // argument 3. Without a bracket the whole length stands in; without a dot, npos + 1 wraps to 0
  // and the name starts at the front.
  const size_t bracket = std::min(call.find('('), call.size());
  const std::string_view argument = call.ends_with(')') ? call.substr(bracket + 1, call.size() - bracket - 2) : "";
  const size_t dot = call.substr(0, bracket).find('.');
  const std::string_view name = call.substr(dot + 1, bracket - dot - 1);
  const ComponentTypes::Type* type =
      dot == call.npos ? nullptr : scene_.Library().Types().FindComponent(call.substr(0, dot));

  const auto tryComponent = [&](Component* component) {
    if (!component || (dot != call.npos && (!type || typeid(*component) != *type->info))) return false;
    const auto handler = std::ranges::find(component->handlers_, name, &Component::Handler::name);
    if (handler == component->handlers_.end()) return false;
    try {
      connection.action->Add(component, handler->withArgument(argument));
    } catch (const Error& error) {
      throw Error("{}: {}: {}", connection.element->where, call, error.what());
    }
    return true;
  };
  // The nearest object with a fitting handler wins, beginning with the one the connection comes
  // from.
  for (Object* object = connection.from; object; object = object->Parent()) {
    if (std::ranges::any_of(object->Components(), tryComponent, &std::unique_ptr<Component>::get)) return;
  }
  // Only a call that names its component can reach beyond the ancestors.
  if (type && tryComponent(scene_.FindComponent(*type->info))) return;
  throw Error("{}: there is no handler '{}'", connection.element->where, call);
}

}  // namespace qm
