#pragma once

#include "engine/scene/scene.h"

namespace qm {

/// Refers to the scene's one component of a type, shown or not. `T` may be incomplete until the reference is used.
template <typename T>
class SceneRef {
 public:
  explicit SceneRef(const Component* holder) : holder_(holder) {}

  T* Get() const { return holder_->GetScene().template Find<T>(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// These throw when the scene has none.
  T* operator->() const { return &*Ref<T>(Get()); }
  T& operator*() const { return *operator->(); }

 private:
  const Component* holder_;
};

}  // namespace qm
