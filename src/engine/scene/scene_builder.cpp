#include "engine/scene/scene_builder.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"

namespace qm {

void SceneBuilder::Build(const Blueprint& blueprint, Object& object) {
  Make(blueprint, object);
  for (auto& [binder, components] : bindings_) {
    for (Component* component : components) {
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
  const auto [known, isNew] = nearest_.try_emplace({&within, name});
  if (isNew) known->second = within.NearestDescendant(name, searched);
  return known->second;
}

void SceneBuilder::Make(const Blueprint& element, Object& object) {
  const ComponentTypes& types = scene_.Library().Types();
  Binding& binding = bindings_.emplace_back(Binding{Binder(*this, object, element), {}});
  const auto* tagComponents = types.FindTag(element.tag);
  if (!tagComponents) binding.binder.Fail("there is no such kind of object");
  ReadObjectFields(binding.binder, object);

  for (const ComponentTypes::Type& type : *tagComponents) binding.components.push_back(&object.Attach(type.make()));
  std::vector<std::string> componentNames;
  binding.binder.Field("component", componentNames);
  for (const std::string& name : componentNames) {
    const ComponentTypes::Type* type = types.FindComponent(name);
    if (!type) binding.binder.Fail(fmt::format("there is no component '{}'", name));
    binding.components.push_back(&object.Attach(type->make()));
  }
  for (const Blueprint::Attribute& attribute : element.attributes) {
    const ComponentTypes::Type* type = types.FindImplied(attribute.name);
    const auto isOfType = [type](const Component* component) { return typeid(*component) == *type->info; };
    if (type && std::ranges::none_of(binding.components, isOfType)) {
      binding.components.push_back(&object.Attach(type->make()));
    }
  }

  for (size_t index = 0; index < element.children.size(); ++index) {
    const Blueprint& child = element.children[index];
    if (types.FindTag(child.tag)) {
      Make(child, object.AddChild(""));
    } else if (const ComponentTypes::Type* type = types.FindComponent(child.tag)) {
      bindings_.push_back({Binder(*this, object, child), {&object.Attach(type->make())}});
    } else {
      continue;
    }
    binding.binder.TakeChild(index);
  }
}

void SceneBuilder::ReadObjectFields(Binder& bind, Object& object) {
  bind.Field("name", object.name_);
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
  for (Object* object = connection.from; object; object = object->Parent()) {
    if (std::ranges::any_of(object->Components(), tryComponent, &std::unique_ptr<Component>::get)) return;
  }
  if (type && tryComponent(scene_.FindComponent(*type->info))) return;
  throw Error("{}: there is no handler '{}'", connection.element->where, call);
}

}  // namespace qm
