#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace qm {

/// A node of the scene's tree: a name, a place relative to its parent, and the components that give it a purpose.
/// In the interface the position is an offset from where the layout puts the object.
class Object : public Tracked, public LiveCount<Object> {
 public:
  Object(Scene& scene, Object* parent, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  /// The names from the root down to this object, for messages.
  std::string Path() const;
  Scene& GetScene() const { return scene_; }

  Object* Parent() const { return parent_; }
  /// Includes those destroyed in this frame, which are hidden already.
  const std::vector<std::unique_ptr<Object>>& Children() const { return children_; }
  /// A list of the children not destroyed, which stays valid while the tree changes.
  std::vector<Object*> LiveChildren() const;
  Object& AddChild(std::string name);
  /// Keeps the local position, rotation and scale.
  void SetParent(Object& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsInside(const Object& ancestor) const;

  /// The nearest descendant of the first name in "a/b", then its nearest of the second; "." is this object and ".."
  /// its parent. Null when there is none.
  Object* Find(std::string_view path);

  /// Its own switch; it is shown only while all its ancestors are active too.
  bool IsActive() const { return active_; }
  bool IsShown() const { return shown_; }
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Hides it at once and removes it at the end of the frame, so a handler may destroy its own object.
  void Destroy();
  void DestroyChildren();
  bool IsDestroyed() const { return destroyed_; }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Its component of that type, or null. `Get<Object>()` is the object itself.
  template <typename T>
  T* Get() {
    if constexpr (std::is_same_v<T, Object>) {
      return this;
    } else {
      for (const auto& component : components_) {
        if (T* match = dynamic_cast<T*>(component.get())) return match;
      }
      return nullptr;
    }
  }

  template <typename T>
  T& Require() {
    return *Ref<T>(Get<T>());
  }

  /// The component of that type on this object or its nearest ancestor that has one.
  template <typename T>
  T* GetInParents() {
    T* own = Get<T>();
    return own || !parent_ ? own : parent_->GetInParents<T>();
  }

  /// Adds a component from code: it wakes at once and is never bound.
  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    T& component = static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    Wake(component);
    return component;
  }

  Vec3 Position() const { return position_; }
  const Quat& Rotation() const { return rotation_; }
  Vec3 Scale() const { return scale_; }
  /// The opacity of the object and everything in it.
  float Alpha() const { return alpha_; }
  void SetPosition(Vec3 position) { Change(position_, position); }
  void SetRotation(const Quat& rotation) { Change(rotation_, rotation); }
  void SetScale(Vec3 scale) { Change(scale_, scale); }
  void SetAlpha(float alpha) { Change(alpha_, alpha); }

  Mat4 LocalMatrix() const;
  Mat4 WorldMatrix() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  void SetWorldPosition(Vec3 position);
  void SetWorldRotation(const Quat& rotation);

  /// Tells the scene that the object looks different now, when it is shown.
  void NoteLookChanged() const;

 private:
  friend class Scene;
  friend class SceneBuilder;

  /// The nearest descendant of that name. Those below `searched`, a child, are left out: the scene's builder, which
  /// looks for a path from one ancestor after another, knows that they have none.
  Object* NearestDescendant(std::string_view name, const Object* searched = nullptr);

  template <typename T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteLookChanged();
  }

  Component& Attach(std::unique_ptr<Component> component);
  void Wake(Component& component);
  void WakeTree();
  void RefreshShown();
  void SetShownFlags();
  void RunShownHooks();
  void RunDestroyedHooks();
  void NoteChildrenChanged();
  std::unique_ptr<Object> Detach();

  Scene& scene_;
  Object* parent_;
  std::string name_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<Object>> children_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  float alpha_ = 1;
  bool active_ = true;
  bool shown_ = false;
  bool destroyed_ = false;
};

}  // namespace qm
