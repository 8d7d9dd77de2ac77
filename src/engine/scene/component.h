#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace qm {

class Binder;
class Object;
class Routine;
class RoutineHandle;
class Scene;

/// Something about a component that an animator can drive: a number (in x) or a colour.
struct AnimatedProperty {
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
};

/// One piece of an object's behaviour. The scene calls its hooks; an exception ends that one call.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// Names the fields and handlers that a scene file may set and call. Every object of the file exists by then, but
  /// may not be bound yet.
  virtual void Bind(Binder&) {}

  /// The property that a tween names; without a `set` when the component has none of that name.
  virtual AnimatedProperty Animated(std::string_view) { return {}; }

  Object& Owner() const { return *owner_; }
  Scene& GetScene() const;

  // Shorthands for the owner's operations.
  bool IsActive() const;
  bool IsShown() const;
  void SetActive(bool active);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  /// Runs `routine` at once up to its first wait. It ends early when this component is hidden or destroyed.
  RoutineHandle StartRoutine(Routine routine);

 protected:
  /// Once, shown or not, when all objects made with this one are bound. They all wake before any is shown.
  virtual void OnWake() {}
  /// Once, ahead of the first frame in which it is shown.
  virtual void OnStart() {}
  virtual void OnShown() {}
  /// Also on the way to being destroyed, but not when the whole game shuts down.
  virtual void OnHidden() {}
  /// A child of the owner was added, moved, shown or hidden.
  virtual void OnChildrenChanged() {}
  /// At the end of the frame in which the owner was destroyed.
  virtual void OnDestroyed() {}

 private:
  friend class Binder;
  friend class Object;
  friend class Scene;
  friend class SceneBuilder;

  // Every frame while shown. A component that leaves one alone is taken off that list after the first call.
  virtual void OnFrame() { wantsFrame_ = false; }
  virtual void OnLateFrame() { wantsLateFrame_ = false; }

  struct Handler {
    std::string name;
    /// Turns the text between the call's brackets into the call itself.
    std::function<std::function<void()>(std::string_view)> withArgument;
  };

  Object* owner_ = nullptr;
  std::vector<Handler> handlers_;
  int64_t serial_ = 0;
  bool awake_ = false;
  bool shown_ = false;
  bool started_ = false;
  bool scheduled_ = false;
  bool wantsFrame_ = true;
  bool wantsLateFrame_ = true;
};

}  // namespace qm
