#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"

namespace qm {

class Component;

/// The handlers that a scene file attached to an event, as in `press="ButtonSelect(2); MenuManager.GoBack"`.
class Action {
 public:
  void Add(Ref<Component> target, std::function<void()> call) {
    calls_.push_back({std::move(target), std::move(call)});
  }
  explicit operator bool() const { return !calls_.empty(); }

  void operator()() const {
    for (const Call& call : calls_) {
      if (call.target) call.run();
    }
  }

 private:
  struct Call {
    Ref<Component> target;
    std::function<void()> run;
  };
  std::vector<Call> calls_;
};

}  // namespace qm
