#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/mention.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace qm {

class SceneLibrary;
class Trigger;
struct Blueprint;

/// The living tree of objects, and the frame that calls their hooks. One lasts as long as the game; `Load` changes
/// what stands in it.
class Scene {
 public:
  explicit Scene(const SceneLibrary& library);
  ~Scene();

  /// Says whether a text key, sprite or sound that a scene file names exists. Unset, all names are taken on trust.
  std::function<bool(AssetKind, std::string_view)> assetExists;

  const SceneLibrary& Library() const { return library_; }
  Object& Root() const { return *root_; }

  /// Replaces everything but the kept objects by the scene file of that name. Call it between frames.
  void Load(std::string_view name);
  /// Makes and binds the objects of that scene file out of sight of the standing scene, which no search, hook or
  /// picture reaches, so that a later `Load` of it has only to wake and show them. Building the next screen can so
  /// fill a wait that the player sees anyway.
  void Prepare(std::string_view name);
  bool IsPrepared(std::string_view name) const { return prepared_ && preparedName_ == name; }
  /// Moves the object to the root, where it outlasts every `Load`.
  void Keep(Object& object);
  /// Makes, binds, wakes and shows the objects of a blueprint, as the last child of `parent`.
  Object& Instantiate(const Blueprint& blueprint, Object& parent);

  /// One frame: starts, frame steps, routines, late frame steps, end-of-frame routines, destruction.
  void Step();

  /// The first component made of exactly that type, shown or not, or null. For things that exist once.
  template <typename T>
  T* Find() const {
    return static_cast<T*>(FindComponent(typeid(T)));
  }
  Component* FindComponent(std::type_index type) const;

  /// Rises when a shown object gains, loses, shows, hides or reorders a child.
  static uint64_t TreeVersion() { return treeVersion_; }
  /// Rises when a shown object moves or otherwise looks different.
  static uint64_t LookVersion() { return lookVersion_; }
  /// Rises when any of its objects, shown or not, gains, loses or reorders a child, is renamed or is destroyed: when
  /// a search by name may find something else.
  uint64_t ShapeVersion() const { return shapeVersion_; }

 private:
  friend class Component;
  friend class Object;
  friend class Trigger;

  void Adopt(Component& component);
  void Schedule(Component& component);
  void AdmitNewcomers();
  void DropIdleComponents();
  void RemoveDoomedObjects();
  void DropPrepared();
  void Bring(Object& object);

  const SceneLibrary& library_;
  std::unique_ptr<Object> root_;
  RoutineScheduler routines_;
  /// Shown components that have frame steps, in the order they were made.
  std::vector<Component*> stepping_;
  std::vector<Component*> newcomers_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Ref<Object>> kept_;
  std::vector<Ref<Trigger>> triggers_;
  std::unordered_map<std::type_index, Ref<Component>> firstOfType_;
  /// Outside the tree, though its parent is the root, until `Load` takes it in.
  std::unique_ptr<Object> prepared_;
  std::string preparedName_;
  /// Those made for `prepared_`, in their order, which may be the first of their type once the standing scene goes.
  std::vector<Component*> preparedComponents_;
  int64_t componentsMade_ = 0;
  uint64_t shapeVersion_ = 0;
  static inline uint64_t treeVersion_ = 0;
  static inline uint64_t lookVersion_ = 0;
};

}  // namespace qm
