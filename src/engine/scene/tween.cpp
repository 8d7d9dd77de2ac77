/*
 * `Read` resolves a property name into a getter and a setter, and turns `time:value` texts into
 * keys. `Apply` finds the keys around a time and sets the value between them, having saved the
 * property's own value on its first call. `Restore` puts that back, and the next `Apply` saves
 * afresh.
 */
#include "engine/scene/tween.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/binder.h"

namespace qm {
namespace {

template <typename Getter, typename Setter>
AnimatedProperty AxisProperty(int axis, Getter get, Setter set) {
  return {[=] { return Vec4(get()[axis]); },
          [=](Vec4 value) {
            // The vector is read again at each set, so tweens of x and y on one object keep each
            // other's results.
            Vec3 vector = get();
            vector[axis] = value.x;
            set(vector);
          }};
}

AnimatedProperty PropertyOf(Object* object, std::string_view name) {
  constexpr std::string_view kPositions[] = {"x", "y", "z"};
  constexpr std::string_view kScales[] = {"scaleX", "scaleY", "scaleZ"};
  constexpr std::string_view kAngles[] = {"pitch", "yaw", "roll"};
  for (int axis = 0; axis < 3; ++axis) {
    if (name == kPositions[axis]) {
      return AxisProperty(
          axis, [=] { return object->Position(); }, [=](Vec3 to) { object->SetPosition(to); });
    }
    if (name == kScales[axis]) {
      return AxisProperty(
          axis, [=] { return object->Scale(); }, [=](Vec3 to) { object->SetScale(to); });
    }
    if (name == kAngles[axis]) {
      return AxisProperty(
          axis, [=] { return ToEuler(object->Rotation()); }, [=](Vec3 to) { object->SetRotation(FromEuler(to)); });
    }
  }
  if (name == "scale") return {[=] { return Vec4(object->Scale(), 0); }, [=](Vec4 to) { object->SetScale(to); }};
  if (name == "alpha") return {[=] { return Vec4(object->Alpha()); }, [=](Vec4 to) { object->SetAlpha(to.x); }};
  if (name == "active") {
    return {[=] { return Vec4(object->IsActive()); }, [=](Vec4 to) { object->SetActive(to.x >= 0.5f); }};
  }
  // Components are asked last and in order, so the names above win over theirs, and the first
  // component to know a name supplies it.
  for (const auto& component : object->Components()) {
    if (AnimatedProperty property = component->Animated(name); property.set) return property;
  }
  return {};
}

float Eased(Ease ease, float share) {
  switch (ease) {
    case Ease::in:
      return share * share;
    case Ease::out:
      return share * (2 - share);
    case Ease::smooth:
      return share * share * (3 - 2 * share);
    case Ease::step:
      // The earlier key's value holds until the next key's time, when `Apply` moves on to that
      // key.
      return 0;
    case Ease::linear:
      break;
  }
  return share;
}

}  // namespace

void Tween::Read(Binder& bind, Object& animated) {
  target_ = &animated;
  if (bind.Has("target")) bind.Field("target", target_);
  std::string name;
  bind.Field("property", name);
  property_ = PropertyOf(target_.Get(), name);
  if (!property_.set) bind.Fail(fmt::format("the target has no property '{}'", name));
  bind.Field("ease", ease_);

  std::vector<std::string> keys;
  bind.Field("keys", keys);
  for (const std::string_view text : keys) {
    const size_t colon = text.find(':');
    // Without a colon `find` gives the largest `size_t`, so this one test catches `5`, `5:` and an
    // empty text.
    if (colon >= text.size() - 1) bind.Fail(fmt::format("expected time:value, not '{}'", text));
    Key& key = keys_.emplace_back();
    bind.Parse(text.substr(0, colon), key.time);
    // A value starting with a digit, sign or point is read as numbers, anything else as a colour
    // in r, g, b, a order.
    if (const std::string_view value = text.substr(colon + 1); value.find_first_of("-.0123456789") == 0) {
      bind.Parse(value, key.value);
    } else {
      Color color;
      bind.Parse(value, color);
      key.value = {color.r, color.g, color.b, color.a};
    }
  }
  if (keys_.empty() || !std::ranges::is_sorted(keys_, {}, &Key::time)) bind.Fail("a tween needs keys in order of time");
}

void Tween::Apply(float time) {
  if (!target_) return;
  if (!std::exchange(applied_, true)) rest_ = property_.get();
  // Keys at exactly `time` are passed over, so with keys at 0, 1 and 1, time 1 takes the last
  // one's value. `after` is thus later than `before`, and the division below is never by zero.
  const auto after = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (after == keys_.begin()) return property_.set(after->value);
  const Key& before = after[-1];
  if (after == keys_.end()) return property_.set(before.value);
  property_.set(glm::mix(before.value, after->value, Eased(ease_, (time - before.time) / (after->time - before.time))));
}

void Tween::Restore() {
  if (std::exchange(applied_, false) && target_) property_.set(rest_);
}

}  // namespace qm
