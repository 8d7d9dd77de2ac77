/*
 * Each late frame a sensor tests the path it moved against the scene's list of triggers. The
 * others join that list when shown and leave it when hidden. Contacts are remembered between
 * frames, so `entered` is raised only for new ones.
 */
#include "engine/scene/trigger.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/scene/scene.h"

namespace qm {

void Trigger::Bind(Binder& bind) {
  bind.Field("tag", tag);
  bind.Field("radius", radius);
  bind.Field("sensor", sensor);
}

void Trigger::OnShown() {
  if (!sensor) GetScene().triggers_.emplace_back(this);
}

void Trigger::OnHidden() {
  std::erase(GetScene().triggers_, this);
  touching_.clear();
  ForgetPath();
}

void Trigger::OnLateFrame() {
  if (!sensor) return;
  const Vec3 to = Owner().WorldPosition();
  const Vec3 from = std::exchange(lastPosition_, to).value_or(to);
  const Vec3 path = to - from;

  std::vector<std::pair<float, Ref<Trigger>>> met;
  for (const Ref<Trigger>& other : GetScene().triggers_) {
    const Vec3 offset = other->Owner().WorldPosition() - from;
    // With a path from 0 to 10, a trigger at 4 gets 0.4; without movement 0 stands in, as the
    // division would be by zero.
    const float along = from == to ? 0 : glm::dot(offset, path) / glm::dot(path, path);
    if (glm::distance(offset, path * Clamp01(along)) <= radius + other->radius) met.emplace_back(along, other);
  }
  std::ranges::stable_sort(met, {}, [](const auto& meeting) { return meeting.first; });

  const std::vector<Ref<Trigger>> touchedBefore = std::exchange(touching_, {});
  for (const auto& [along, other] : met) touching_.push_back(other);
  // A handler may hide triggers, so this walks a local list, after `touching_` is already up to
  // date.
  for (const auto& [along, other] : met) {
    if (Contains(touchedBefore, other) || !other->IsShown()) continue;
    other->entered.Raise(*this);
    entered.Raise(*other);
  }
}

}  // namespace qm
