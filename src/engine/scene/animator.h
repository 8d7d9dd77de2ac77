#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/action.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"

namespace qm {

/// Plays named timelines of tweens and events that the scene file authors. A finished state holds its last pose;
/// leaving a state puts back what it changed. Events fire whether or not anything is drawn.
class Animator : public Component {
 public:
  float speed = 1;

  void Bind(Binder& bind) override;

  /// From its start. A hidden animator plays nothing; an unknown state is an error.
  void Play(std::string_view state);
  /// Plays the state of that name, unless the current one is `locked`.
  void SetTrigger(std::string_view state);
  /// When the flag changes, plays the state with `when="flag"`, or `when="!flag"`.
  void SetBool(std::string_view flag, bool value);
  bool GetBool(std::string_view flag) const;

  bool HasState(std::string_view state) const;
  /// Empty before the first state.
  std::string_view CurrentState() const { return current_ ? std::string_view(current_->name) : ""; }
  bool IsPlaying() const { return playing_; }

 private:
  struct Event {
    float at = 0;
    Action call;
  };
  struct State {
    std::string name;
    std::string next;
    std::string when;
    float length = 0;
    bool loop = false;
    bool locked = false;
    std::vector<Tween> tweens;
    std::deque<Event> events;
  };

  void OnShown() override;
  void OnHidden() override;
  void OnFrame() override;

  void ReadState(Binder& bind, State& state);
  void Enter(State* state);
  /// False when an event's handler moved on to another state.
  bool FireEventsUpTo(float time);

  std::deque<State> states_;
  std::string defaultState_;
  bool unscaled_ = false;
  StringMap<bool> flags_;

  State* current_ = nullptr;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int entries_ = 0;
  bool playing_ = false;
};

}  // namespace qm
