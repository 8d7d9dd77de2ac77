#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace qm {

/// Names a `<template>` of the scene files, to make objects from while the game runs.
class Template {
 public:
  Template() = default;
  explicit Template(std::string_view name) : name_(name) {}

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }

  /// The new object is the last child of `parent`, awake, and shown when that is.
  Object& Instantiate(Object& parent) const;

  template <typename T>
  T& Instantiate(Object& parent) const {
    return Instantiate(parent).Require<T>();
  }

 private:
  std::string name_;
};

}  // namespace qm
