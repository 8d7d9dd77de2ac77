#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace qm {

class Component;

enum class RoutinePhase { AfterFrameSteps, EndOfFrame };

/// What a routine waits for; made by the four functions below.
struct RoutineWait {
  RoutinePhase phase = RoutinePhase::AfterFrameSteps;
  int64_t frame = 0;
  double scaledTime = 0;
  double realTime = 0;

  bool IsOver(RoutinePhase now) const;
  bool await_ready() const { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> routine) const {
    routine.promise().wait = *this;
  }
  void await_resume() const {}
};

RoutineWait NextFrame();
RoutineWait EndOfFrame();
RoutineWait Seconds(float scaledSeconds);
RoutineWait RealSeconds(float seconds);

/// Work spread over frames: a coroutine that awaits the waits above, or another routine, and is run by
/// `Component::StartRoutine`. Give it its arguments by value, since it outlives its caller.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return Resume(); }
  void await_suspend(std::coroutine_handle<promise_type> outer) { outer.promise().inner = this; }
  void await_resume() const {
    if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

  /// Both give true when the routine has ended.
  bool Resume() const;
  bool Advance(RoutinePhase phase) const;

  std::coroutine_handle<promise_type> handle_;
};

struct RunningRoutine : Tracked {
  RunningRoutine(Component& host, Routine routine);
  Ref<Component> host;
  Routine routine;
  bool stopped = false;
};

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& running) : running_(&running) {}

  bool IsRunning() const { return running_ && !running_->stopped; }
  void Stop() const {
    if (running_) running_->stopped = true;
  }

 private:
  Ref<RunningRoutine> running_;
};

/// Resumes a scene's routines when their waits are over.
class RoutineScheduler {
 public:
  RoutineHandle Start(Component& host, Routine routine);
  void Run(RoutinePhase phase);
  void StopAllOf(const Component& host);
  void Clear() { running_.clear(); }

 private:
  static void Finish(RunningRoutine& running);
  std::vector<std::unique_ptr<RunningRoutine>> running_;
};

}  // namespace qm
