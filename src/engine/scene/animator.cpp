/*
 * Plays one state at a time out of those read from the scene. Enter does every switch: it puts
 * back what the old state changed and starts the new one from 0. OnFrame moves the time on,
 * applies the tweens, fires the events that are due and follows on to the next state. An event's
 * handler may itself switch states, so entries_ counts the switches and tells the running code
 * when to stop.
 */
#include "engine/scene/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/scene/binder.h"

namespace qm {

void Animator::Bind(Binder& bind) {
  bind.Field("default", defaultState_);
  bind.Field("unscaled", unscaled_);
  bind.Field("speed", speed);
  bind.Each("state", [this](Binder& state) { ReadState(state, states_.emplace_back()); });
  bind.Handler("Play", &Animator::Play);

  const auto expectState = [&](const std::string& name) {
    if (!name.empty() && !HasState(name)) bind.Fail(fmt::format("there is no state '{}'", name));
  };
  // The names are checked after all states are read, so a state may lead on to one that stands
  // further down.
  expectState(defaultState_);
  for (const State& state : states_) expectState(state.next);
}

void Animator::ReadState(Binder& bind, State& state) {
  bind.Field("name", state.name);
  bind.Field("next", state.next);
  bind.Field("when", state.when);
  bind.Field("loop", state.loop);
  bind.Field("locked", state.locked);
  bind.Field("length", state.length);
  bind.Each("tween", [&](Binder& tween) {
    state.tweens.emplace_back().Read(tween, Owner());
    // The length given is a minimum: with a length of 1, a tween ending at 1.5 and an event at 2,
    // the state lasts 2.
    state.length = std::max(state.length, state.tweens.back().Length());
  });
  bind.Each("event", [&](Binder& element) {
    const float previous = state.events.empty() ? 0 : state.events.back().at;
    Event& event = state.events.emplace_back();
    element.Field("at", event.at);
    element.Field("call", event.call);
    // FireEventsUpTo stops at the first event that is not yet due, which works only in this order.
    // Equal times are allowed.
    if (event.at < previous) element.Fail("events must be in order of time");
    state.length = std::max(state.length, event.at);
  });
}

bool Animator::HasState(std::string_view state) const {
  return std::ranges::find(states_, state, &State::name) != states_.end();
}

void Animator::Play(std::string_view state) {
  const auto found = std::ranges::find(states_, state, &State::name);
  if (found == states_.end()) throw Error("the animator of '{}' has no state '{}'", Owner().Path(), state);
  // A hidden animator ignores the call, though an unknown name has already thrown.
  if (IsShown()) Enter(&*found);
}

void Animator::SetTrigger(std::string_view state) {
  // A locked state that has finished stays current, and so still holds triggers off. Play itself
  // takes no notice of the lock.
  if (!current_ || !current_->locked) Play(state);
}

void Animator::SetBool(std::string_view flag, bool value) {
  // A flag never set counts as false, so setting it to false first does nothing.
  if (std::exchange(flags_[std::string(flag)], value) == value) return;
  const auto state = std::ranges::find(states_, Concat(value ? "" : "!", flag), &State::when);
  if (state != states_.end()) Play(state->name);
}

bool Animator::GetBool(std::string_view flag) const {
  const auto found = flags_.find(flag);
  return found != flags_.end() && found->second;
}

void Animator::OnShown() {
  if (!current_ && !defaultState_.empty()) Play(defaultState_);
}

void Animator::OnHidden() {
  flags_.clear();
  Enter(nullptr);
}

void Animator::Enter(State* state) {
  // Starting the same state again skips the restoring, as its tweens are applied at 0 below
  // anyway.
  if (current_ && current_ != state) {
    for (Tween& tween : current_->tweens) tween.Restore();
  }
  current_ = state;
  time_ = 0;
  nextEvent_ = 0;
  ++entries_;
  playing_ = state != nullptr;
  if (!state) return;
  for (Tween& tween : state->tweens) tween.Apply(0);
}

void Animator::OnFrame() {
  if (!playing_) return;
  State& state = *current_;
  time_ += speed * (unscaled_ ? Time::UnscaledDelta() : Time::Delta());
  if (state.loop && state.length > 0 && time_ >= state.length) {
    // The events at the end of the round fire before the time wraps. With a length of 1, a time of
    // 1.2 becomes 0.2, and the early events of the new round follow further down.
    if (!FireEventsUpTo(state.length)) return;
    time_ = std::fmod(time_, state.length);
    nextEvent_ = 0;
  }
  for (Tween& tween : state.tweens) tween.Apply(time_);
  if (current_ != &state || !FireEventsUpTo(time_) || time_ < state.length) return;
  // This must come before Play, which sets it again for the next state.
  playing_ = false;
  if (!state.next.empty()) Play(state.next);
}

bool Animator::FireEventsUpTo(float time) {
  const int entry = entries_;
  // The entry is compared first because a handler may have hidden the animator, which leaves
  // current_ null. The index moves on before the call, so a handler that restarts the state finds
  // its reset to 0 kept.
  while (entry == entries_ && nextEvent_ < current_->events.size() && current_->events[nextEvent_].at <= time) {
    current_->events[nextEvent_++].call();
  }
  return entry == entries_;
}

}  // namespace qm
