#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace qm {

/// An announcement that others may listen to. Listeners are called at once, in the order they connected, and stop
/// listening by themselves when they are destroyed. A copy of a signal has no listeners.
template <typename... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) {}
  Signal& operator=(const Signal&) { return *this; }

  void Connect(const Tracked& listener, std::function<void(Args...)> call) {
    auto slots = CopyOfLiveSlots();
    slots->push_back({&listener, std::move(call)});
    slots_ = std::move(slots);
  }

  template <typename Listener, typename Owner>
  void Connect(Listener& listener, void (Owner::*method)(Args...)) {
    Connect(listener, [&listener, method](Args... args) { (listener.*method)(args...); });
  }

  void Raise(Args... args) const {
    // The list is replaced, never changed, so a listener may connect another or destroy the signal's owner.
    if (const auto slots = slots_) {
      for (const Slot& slot : *slots) {
        if (slot.listener) slot.call(args...);
      }
    }
  }

 private:
  struct Slot {
    Ref<const Tracked> listener;
    std::function<void(Args...)> call;
  };

  std::shared_ptr<std::vector<Slot>> CopyOfLiveSlots() const {
    auto copy = std::make_shared<std::vector<Slot>>();
    if (!slots_) return copy;
    for (const Slot& slot : *slots_) {
      if (slot.listener) copy->push_back(slot);
    }
    return copy;
  }

  std::shared_ptr<const std::vector<Slot>> slots_;
};

}  // namespace qm
