#pragma once

#include "engine/scene/routine.h"
#include "frame/singleton.h"

namespace qm {

/// A host that is always shown, for long work that must go on while screens are switched.
class GlobalRoutineHost : public Singleton<GlobalRoutineHost> {
 public:
  RoutineHandle StartGlobalRoutine(Routine routine) { return StartRoutine(std::move(routine)); }
};

}  // namespace qm
