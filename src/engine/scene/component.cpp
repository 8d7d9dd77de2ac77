/*
 * Passes a component's calls on to its owner, or to the owner's scene, so `owner_` must be set
 * before any of them is made.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"

namespace qm {

Scene& Component::GetScene() const { return owner_->GetScene(); }

bool Component::IsActive() const { return owner_->IsActive(); }

bool Component::IsShown() const { return owner_->IsShown(); }

void Component::SetActive(bool active) { owner_->SetActive(active); }

RoutineHandle Component::StartRoutine(Routine routine) { return GetScene().routines_.Start(*this, std::move(routine)); }

}  // namespace qm
