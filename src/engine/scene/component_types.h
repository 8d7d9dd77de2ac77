#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/component.h"

namespace qm {

/// The components and element tags that scene files may use.
class ComponentTypes {
 public:
  struct Type {
    const std::type_info* info;
    std::unique_ptr<Component> (*make)();
  };

  /// Starts with the tags `object` and `scene` and the scene layer's own components.
  ComponentTypes();

  /// Scene files name each by its class.
  template <typename... Components>
  void Add() {
    (components_.insert_or_assign(TypeName(typeid(Components)), TypeOf<Components>()), ...);
  }

  /// An element with this tag makes an object with these components.
  template <typename... Components>
  void AddTag(std::string tag) {
    tags_.insert_or_assign(std::move(tag), std::vector<Type>{TypeOf<Components>()...});
  }

  /// Any element with one of the attributes also gets that component.
  template <typename T>
  void AddImplied(std::initializer_list<const char*> attributes) {
    for (const char* attribute : attributes) implied_.insert_or_assign(attribute, TypeOf<T>());
  }

  const Type* FindImplied(std::string_view attribute) const;
  const Type* FindComponent(std::string_view name) const;
  const std::vector<Type>* FindTag(std::string_view tag) const;

 private:
  template <typename T>
  static Type TypeOf() {
    return {&typeid(T), [] { return std::unique_ptr<Component>(new T); }};
  }

  StringMap<Type> components_;
  StringMap<Type> implied_;
  StringMap<std::vector<Type>> tags_;
};

}  // namespace qm
