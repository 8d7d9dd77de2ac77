#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <typeinfo>
#include <utility>

namespace qm {

/// The name of a type as it is written in code, without its namespace.
std::string TypeName(const std::type_info& type);

namespace detail {

struct Lifeline {
  int holders = 1;
  bool alive = true;
};

inline void Release(Lifeline* lifeline) {
  if (lifeline && --lifeline->holders == 0) delete lifeline;
}

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// Base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) {}
  Tracked& operator=(const Tracked&) { return *this; }
  ~Tracked() {
    Expire();
    detail::Release(lifeline_);
  }

 protected:
  /// Makes every `Ref` to this test false, ahead of its destructor.
  void Expire() { lifeline_->alive = false; }

 private:
  template <typename>
  friend class Ref;
  detail::Lifeline* lifeline_ = new detail::Lifeline;
};

/// A pointer that owns nothing, tests false once its target is gone, and throws when followed to nothing.
/// `T` may be incomplete where the `Ref` is only declared.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : Ref(target, target ? static_cast<const Tracked*>(target)->lifeline_ : nullptr) {}
  Ref(const Ref& other) : Ref(other.target_, other.lifeline_) {}
  Ref(Ref&& other) noexcept : target_(other.target_), lifeline_(std::exchange(other.lifeline_, nullptr)) {}
  template <typename Derived>
  requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}
  ~Ref() { detail::Release(lifeline_); }

  Ref& operator=(Ref other) noexcept {
    std::swap(target_, other.target_);
    std::swap(lifeline_, other.lifeline_);
    return *this;
  }

  /// The target, or null when there is none or it is gone.
  T* Get() const { return lifeline_ && lifeline_->alive ? target_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = Get();
    if (!target) detail::ThrowEmptyRef(typeid(T*));
    return target;
  }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  Ref(T* target, detail::Lifeline* lifeline) : target_(target), lifeline_(lifeline) {
    if (lifeline_) ++lifeline_->holders;
  }

  T* target_ = nullptr;
  detail::Lifeline* lifeline_ = nullptr;
};

}  // namespace qm
