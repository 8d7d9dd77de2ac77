#pragma once

#include <typeinfo>

#include "engine/core/error.h"

namespace qm {

/// Base of an engine service that the whole game reaches through `T::Current()`. The newest living instance is the
/// current one, so a test can build and drop whole games without leaving state behind.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static bool Exists() { return newest_ != nullptr; }

  static T& Current() {
    if (!newest_) throw Error("the engine service '{}' is not running", typeid(T).name());
    return static_cast<T&>(*newest_);
  }

 protected:
  Service() : older_(newest_) { newest_ = this; }

  ~Service() {
    Service** link = &newest_;
    while (*link != this) link = &(*link)->older_;
    *link = older_;
  }

 private:
  static inline Service* newest_ = nullptr;
  Service* older_;
};

}  // namespace qm
