/*
 * Keeps the tree of objects and decides which of them count as shown. Parents own their children,
 * and the parent's components are told when a child is added, moved, reordered, switched or
 * destroyed. Showing and hiding go in two passes: first the flags of the whole subtree, then the
 * hooks of its components, so that a hook meets settled flags. Destroying hides an object at once
 * and queues it with the scene, which later runs the destroyed hooks and detaches it.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scene.h"

namespace qm {

Object::Object(Scene& scene, Object* parent, std::string name)
    : scene_(scene), parent_(parent), name_(std::move(name)), shown_(!parent || parent->shown_) {}

Object::~Object() {
  Expire();
  for (const auto& component : components_) component->Expire();
}

void Object::SetName(std::string name) {
  name_ = std::move(name);
  ++scene_.shapeVersion_;
}

// Empty names, as the root's is, add no slash: "", "menu", "", "ok" gives "menu/ok".
std::string Object::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() || name_.empty() ? above + name_ : above + "/" + name_;
}

std::vector<Object*> Object::LiveChildren() const {
  std::vector<Object*> live;
  for (const auto& child : children_) {
    if (!child->destroyed_) live.push_back(child.get());
  }
  return live;
}

Object& Object::AddChild(std::string name) {
  Object& child = *children_.emplace_back(std::make_unique<Object>(scene_, this, std::move(name)));
  ++scene_.shapeVersion_;
  NoteChildrenChanged();
  return child;
}

// Needs a parent. The caller must hold the result, or the object dies with it; parent_ still names
// the old parent afterwards.
std::unique_ptr<Object> Object::Detach() {
  auto& siblings = parent_->children_;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  std::unique_ptr<Object> self = std::move(*place);
  siblings.erase(place);
  ++scene_.shapeVersion_;
  return self;
}

void Object::SetParent(Object& parent) {
  // Checked before Detach, so a refusal leaves the tree as it was; an object counts as inside
  // itself.
  if (parent.IsInside(*this)) throw Error("'{}' cannot be put inside itself", Path());
  parent.children_.push_back(Detach());
  std::exchange(parent_, &parent)->NoteChildrenChanged();
  parent.NoteChildrenChanged();
  RefreshShown();
}

int Object::SiblingIndex() const { return parent_ ? IndexOf(parent_->LiveChildren(), this) : 0; }

// The index counts live siblings without this one. With a, x (destroyed) and b, index 1 inserts
// right after a, and 2 or more at the end; zero or less goes first.
void Object::SetSiblingIndex(int index) {
  std::unique_ptr<Object> self = Detach();
  auto& siblings = parent_->children_;
  auto place = siblings.begin();
  for (; place != siblings.end() && index > 0; ++place) index -= (*place)->destroyed_ ? 0 : 1;
  siblings.insert(place, std::move(self));
  parent_->NoteChildrenChanged();
}

bool Object::IsInside(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

Object* Object::Find(std::string_view path) {
  Object* found = this;
  for (const std::string_view name : Split(path, "/")) {
    if (found && name != ".") found = name == ".." ? found->parent_ : found->NearestDescendant(name);
  }
  return found;
}

Object* Object::NearestDescendant(std::string_view name, const Object* searched) {
  // Breadth first, so the nearest is found first. The queue is kept from search to search: building a scene searches
  // thousands of times, through thousands of objects.
  thread_local std::vector<Object*> queue;
  queue.assign(1, this);
  for (size_t next = 0; next < queue.size(); ++next) {
    for (const auto& child : queue[next]->children_) {
      if (child->destroyed_) continue;
      if (child->name_ == name) return child.get();
      // The searched child may match itself, as its name was tested above; just its inside is left
      // out.
      if (child.get() != searched) queue.push_back(child.get());
    }
  }
  return nullptr;
}

void Object::SetActive(bool active) {
  if (active_ == active || destroyed_) return;
  active_ = active;
  if (parent_) parent_->NoteChildrenChanged();
  RefreshShown();
}

void Object::Destroy() {
  if (destroyed_) return;
  scene_.doomed_.emplace_back(this);
  // Set before any hook runs, so a hook that destroys the object again returns at once.
  destroyed_ = true;
  ++scene_.shapeVersion_;
  active_ = false;
  parent_->NoteChildrenChanged();
  RefreshShown();
}

void Object::DestroyChildren() {
  for (Object* child : LiveChildren()) child->Destroy();
}

Component& Object::Attach(std::unique_ptr<Component> component) {
  // Adopt may ask for the owner, so it must be set first.
  component->owner_ = this;
  scene_.Adopt(*component);
  return *components_.emplace_back(std::move(component));
}

void Object::Wake(Component& component) {
  component.awake_ = true;
  component.OnWake();
  RunShownHooks();
}

// The walks below go by index, because a hook may add objects and components.

void Object::WakeTree() {
  // The destroyed flag is asked again at each turn, since OnWake may destroy the object; a
  // component that Add has woken already is not woken twice.
  for (size_t index = 0; index < components_.size() && !destroyed_; ++index) {
    if (!std::exchange(components_[index]->awake_, true)) components_[index]->OnWake();
  }
  for (Object* child : LiveChildren()) {
    if (!destroyed_) child->WakeTree();
  }
}

void Object::RefreshShown() {
  if (shown_ == (active_ && (!parent_ || parent_->shown_))) return;
  SetShownFlags();
  RunShownHooks();
}

void Object::SetShownFlags() {
  shown_ = active_ && (!parent_ || parent_->shown_);
  for (const auto& child : children_) {
    // An inactive child is not shown whatever its parent is, so its subtree already has the right
    // flags.
    if (child->active_) child->SetShownFlags();
  }
}

void Object::RunShownHooks() {
  for (size_t index = 0; index < components_.size(); ++index) {
    Component& component = *components_[index];
    // The component's own flag is the state it was last told, so a second walk over the same state
    // calls no hook again.
    if (!component.awake_ || component.shown_ == shown_) continue;
    component.shown_ = shown_;
    if (shown_) {
      scene_.Schedule(component);
      Guarded([&] { component.OnShown(); });
    } else {
      scene_.routines_.StopAllOf(component);
      Guarded([&] { component.OnHidden(); });
    }
  }
  for (size_t index = 0; index < children_.size(); ++index) {
    if (children_[index]->active_) children_[index]->RunShownHooks();
  }
}

// Visits inactive children too. Clearing awake_ keeps OnDestroyed from running twice when an
// object and its ancestor are both doomed.
void Object::RunDestroyedHooks() {
  for (size_t index = 0; index < components_.size(); ++index) {
    Component& component = *components_[index];
    component.shown_ = false;
    if (std::exchange(component.awake_, false)) Guarded([&] { component.OnDestroyed(); });
  }
  for (size_t index = 0; index < children_.size(); ++index) children_[index]->RunDestroyedHooks();
}

void Object::NoteChildrenChanged() {
  if (shown_) ++scene_.treeVersion_;
  for (const auto& component : components_) component->OnChildrenChanged();
}

void Object::NoteLookChanged() const {
  if (shown_) ++scene_.lookVersion_;
}

Mat4 Object::LocalMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation_);
  return {Vec4(axes[0] * scale_.x, 0), Vec4(axes[1] * scale_.y, 0), Vec4(axes[2] * scale_.z, 0), Vec4(position_, 1)};
}

Mat4 Object::WorldMatrix() const { return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

// Scales, turns and moves at each ancestor: x = 3 under a parent at x = 1 with scale 2 and no
// rotation gives 1 + 2 * 3 = 7.
Vec3 Object::WorldPosition() const {
  Vec3 position = position_;
  for (const Object* above = parent_; above; above = above->parent_) {
    position = above->position_ + above->rotation_ * (above->scale_ * position);
  }
  return position;
}

Quat Object::WorldRotation() const { return parent_ ? parent_->WorldRotation() * rotation_ : rotation_; }

void Object::SetWorldPosition(Vec3 position) {
  // Undoes the ancestors' transform, which needs a matrix that can be inverted: with a zero scale
  // above there is none.
  SetPosition(parent_ ? Vec3(glm::inverse(parent_->WorldMatrix()) * Vec4(position, 1)) : position);
}

void Object::SetWorldRotation(const Quat& rotation) {
  SetRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * rotation : rotation);
}

}  // namespace qm
