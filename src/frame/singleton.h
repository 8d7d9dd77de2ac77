#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace qm {

/// The base of every manager. The first of its type to wake becomes `Instance`; a later one destroys its own object.
/// A manager that overrides either hook calls this one first.
template <typename T>
class Singleton : public Component {
 public:
  static inline Ref<T> Instance;

 protected:
  void OnWake() override {
    if (Instance) {
      Owner().Destroy();
    } else {
      Instance = static_cast<T*>(this);
    }
  }

  void OnDestroyed() override {
    if (IsInstance()) Instance = nullptr;
  }

  bool IsInstance() const { return Instance.Get() == this; }
};

}  // namespace qm
