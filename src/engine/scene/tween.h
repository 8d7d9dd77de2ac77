#pragma once

#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"

namespace qm {

/// How a value travels from one key to the next.
enum class Ease { linear, in, out, smooth, step };
QM_ENUM_NAMES(Ease, linear, in, out, smooth, step);

/// One property of one object over the time of an animator's state.
class Tween {
 public:
  void Read(Binder& bind, Object& animated);

  float Length() const { return keys_.back().time; }
  void Apply(float time);
  /// Puts back the value from before the first `Apply`.
  void Restore();

 private:
  struct Key {
    float time;
    Vec4 value;
  };

  Ref<Object> target_;
  AnimatedProperty property_;
  std::vector<Key> keys_;
  Ease ease_ = Ease::linear;
  Vec4 rest_{0};
  bool applied_ = false;
};

}  // namespace qm
