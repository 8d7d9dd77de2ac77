/*
 * Holds the object tree and drives its frames. A loaded or instantiated tree is built first, then
 * its flags are set, its components wake, and their shown hooks run. Shown components with frame
 * steps wait among the newcomers until AdmitNewcomers starts them and sorts them into the stepping
 * list. Both lists hold plain pointers, so RemoveDoomedObjects clears them of hidden components
 * before it frees objects; that happens at the end of Step and inside Load.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/scene_library.h"

namespace qm {

Scene::Scene(const SceneLibrary& library) : library_(library), root_(std::make_unique<Object>(*this, nullptr, "")) {}

Scene::~Scene() {
  DropPrepared();
  routines_.Clear();
  root_->RunDestroyedHooks();
  root_.reset();
  ++treeVersion_;
}

void Scene::Load(std::string_view name) {
  // A scene prepared ahead of another's load stays ready for its own. A name that is not there throws before the
  // scene on show goes.
  const bool isPrepared = IsPrepared(name);
  const Blueprint* blueprint = isPrepared ? nullptr : &library_.SceneBlueprint(name);
  for (Object* object : root_->LiveChildren()) {
    if (!Contains(kept_, object)) object->Destroy();
  }
  RemoveDoomedObjects();
  if (!isPrepared) {
    Instantiate(*blueprint, *root_);
    library_.ForgetSceneBlueprint(name);
    return;
  }
  // Its parent is the root already, so moving it into the list is enough; prepared_ is null from
  // here on.
  Object& object = *root_->children_.emplace_back(std::move(prepared_));
  ++shapeVersion_;
  preparedName_.clear();
  for (Component* component : std::exchange(preparedComponents_, {})) {
    // A component of a kept object stays the first of its type; the slot is filled only when it is
    // empty or its holder is gone.
    if (Ref<Component>& first = firstOfType_[typeid(*component)]; !first) first = component;
  }
  object.active_ = true;
  root_->NoteChildrenChanged();
  Bring(object);
}

void Scene::Prepare(std::string_view name) {
  if (IsPrepared(name)) return;
  DropPrepared();
  const Blueprint& blueprint = library_.SceneBlueprint(name);
  prepared_ = std::make_unique<Object>(*this, root_.get(), "");
  // Children take shown_ from their parent as they are made, so the whole tree starts hidden.
  prepared_->active_ = prepared_->shown_ = false;
  preparedName_ = name;
  try {
    SceneBuilder(*this).Build(blueprint, *prepared_);
  } catch (...) {
    DropPrepared();
    throw;
  }
  library_.ForgetSceneBlueprint(name);
}

void Scene::DropPrepared() {
  preparedComponents_.clear();
  prepared_.reset();
  preparedName_.clear();
}

void Scene::Keep(Object& object) {
  // Load compares just the root's own children with kept_, so the object must be one of them.
  object.SetParent(*root_);
  kept_.emplace_back(&object);
}

Object& Scene::Instantiate(const Blueprint& blueprint, Object& parent) {
  Object& object = parent.AddChild("");
  try {
    SceneBuilder(*this).Build(blueprint, object);
  } catch (...) {
    object.Destroy();
    throw;
  }
  Bring(object);
  return object;
}

/// Wakes and shows a tree that has just been built.
void Scene::Bring(Object& object) {
  try {
    object.SetShownFlags();
    object.WakeTree();
  } catch (...) {
    object.Destroy();
    throw;
  }
  object.RunShownHooks();
}

void Scene::Step() {
  AdmitNewcomers();
  for (Component* component : stepping_) {
    if (component->wantsFrame_ && component->shown_) Guarded([&] { component->OnFrame(); });
  }
  routines_.Run(RoutinePhase::AfterFrameSteps);
  // Lets what the frame steps and routines have shown start now and take its late step in this
  // same frame.
  AdmitNewcomers();
  for (Component* component : stepping_) {
    if (component->wantsLateFrame_ && component->shown_) Guarded([&] { component->OnLateFrame(); });
  }
  routines_.Run(RoutinePhase::EndOfFrame);
  RemoveDoomedObjects();
}

Component* Scene::FindComponent(std::type_index type) const {
  const auto first = firstOfType_.find(type);
  return first == firstOfType_.end() ? nullptr : first->second.Get();
}

void Scene::Adopt(Component& component) {
  component.serial_ = ++componentsMade_;
  if (prepared_ && component.Owner().IsInside(*prepared_)) {
    preparedComponents_.push_back(&component);
  }
  if (Ref<Component>& first = firstOfType_[typeid(component)]; !first) first = &component;
}

void Scene::Schedule(Component& component) {
  if (!component.wantsFrame_ && !component.wantsLateFrame_) return;
  // The flag is true while the component stands in either list, so hiding and showing it again
  // does not enter it twice.
  if (!std::exchange(component.scheduled_, true)) newcomers_.push_back(&component);
}

void Scene::AdmitNewcomers() {
  if (newcomers_.empty()) return;
  // A start may show further objects, which join the list behind it.
  for (size_t index = 0; index < newcomers_.size(); ++index) {
    Component* component = newcomers_[index];
    if (component->shown_ && !std::exchange(component->started_, true)) Guarded([&] { component->OnStart(); });
  }
  for (Component* component : newcomers_) {
    // One hidden before its first start leaves the list unstarted, and its next showing enters it
    // again.
    component->scheduled_ = component->started_;
    if (component->started_) stepping_.push_back(component);
  }
  // One that was hidden at its turn and shown again by a later start still has its own start ahead.
  std::erase_if(newcomers_, [](const Component* component) { return component->started_ || !component->shown_; });
  for (Component* component : newcomers_) component->scheduled_ = true;
  // Restores the order of making: with serials 2 and 5 stepping, a newcomer with 3 goes between
  // them.
  std::ranges::sort(stepping_, {}, &Component::serial_);
}

void Scene::DropIdleComponents() {
  const auto leaves = [](Component* component) {
    component->scheduled_ = component->shown_ && (component->wantsFrame_ || component->wantsLateFrame_);
    return !component->scheduled_;
  };
  std::erase_if(stepping_, leaves);
  std::erase_if(newcomers_, leaves);
}

void Scene::RemoveDoomedObjects() {
  // By index, because a destroyed hook may doom further objects.
  for (size_t index = 0; index < doomed_.size(); ++index) doomed_[index]->RunDestroyedHooks();
  DropIdleComponents();
  // An object that went with a doomed ancestor tests false by its turn.
  for (const Ref<Object>& object : std::exchange(doomed_, {})) {
    // The detached object is not held, so it is freed here with everything in it.
    if (object) object->Detach();
  }
}

}  // namespace qm
