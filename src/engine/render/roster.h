#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

/// Base of a kind of thing whose living instances can be listed without searching the scene.
template <typename T>
class Roster {
 public:
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;

  /// `visit` must not make or destroy any.
  template <typename Visit>
  static void ForEach(Visit&& visit) {
    for (Roster* member : members_) visit(static_cast<T&>(*member));
  }

  /// Rises in the order of making, which is the order of the scene file.
  std::uint64_t Serial() const { return serial_; }

 protected:
  Roster() { members_.push_back(this); }
  ~Roster() {
    members_[index_] = members_.back();
    members_[index_]->index_ = index_;
    members_.pop_back();
  }

 private:
  static inline std::vector<Roster*> members_;
  static inline std::uint64_t made_ = 0;
  std::size_t index_ = members_.size();
  std::uint64_t serial_ = ++made_;
};

}  // namespace qm
