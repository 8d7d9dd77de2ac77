/*
 * Runs coroutines in steps: Start runs one to its first wait, and Run goes on with those whose
 * waits are over in the given phase. A routine that awaits another links to it through inner, and
 * the innermost one decides when to go on. Stopping only sets a mark, and Run frees the marked
 * ones after its loop, so a routine may stop itself while it runs.
 */
#include "engine/scene/routine.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace qm {

bool RoutineWait::IsOver(RoutinePhase now) const {
  return now == phase && Time::FrameCount() >= frame && Time::Elapsed() >= scaledTime && Time::Realtime() >= realTime;
}

RoutineWait NextFrame() { return {.frame = Time::FrameCount() + 1}; }

RoutineWait EndOfFrame() { return {.phase = RoutinePhase::EndOfFrame}; }

RoutineWait Seconds(float scaledSeconds) {
  // The next frame at the earliest, so even Seconds(0) gives up a frame.
  return {.frame = Time::FrameCount() + 1, .scaledTime = Time::Elapsed() + scaledSeconds};
}

RoutineWait RealSeconds(float seconds) {
  return {.frame = Time::FrameCount() + 1, .realTime = Time::Realtime() + seconds};
}

bool Routine::Resume() const {
  // Cleared before the resume, which may set a new link; clearing afterwards would lose that one.
  handle_.promise().inner = nullptr;
  handle_.resume();
  return handle_.done();
}

bool Routine::Advance(RoutinePhase phase) const {
  const promise_type& state = handle_.promise();
  return (state.inner ? state.inner->Advance(phase) : state.wait.IsOver(phase)) && Resume();
}

RunningRoutine::RunningRoutine(Component& host, Routine routine) : host(&host), routine(std::move(routine)) {}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  if (!host.IsShown()) throw Error("a routine cannot start on '{}', which is hidden", host.Owner().Path());
  RunningRoutine& running = *running_.emplace_back(std::make_unique<RunningRoutine>(host, std::move(routine)));
  if (running.routine.Resume()) Finish(running);
  return RoutineHandle(running);
}

void RoutineScheduler::Run(RoutinePhase phase) {
  // Routines started on the way have had their turn.
  const size_t count = running_.size();
  for (size_t index = 0; index < count; ++index) {
    RunningRoutine& running = *running_[index];
    if (!running.stopped && running.routine.Advance(phase)) Finish(running);
  }
  std::erase_if(running_, [](const auto& running) { return running->stopped; });
}

void RoutineScheduler::StopAllOf(const Component& host) {
  for (const auto& running : running_) running->stopped |= running->host == &host;
}

void RoutineScheduler::Finish(RunningRoutine& running) {
  running.stopped = true;
  // Rethrows the exception that ended the routine, if there is one.
  Guarded([&] { running.routine.await_resume(); });
}

}  // namespace qm
