#pragma once

#include <atomic>
#include <cstdint>

namespace qm {

/// Counts the instances of `T` that are alive, so that a long play can show that none pile up. Derive from it, or
/// make it a member of a plain struct.
template <class T>
class LiveCount {
 public:
  static std::int64_t Alive() { return alive_.load(std::memory_order_relaxed); }

  LiveCount() { alive_.fetch_add(1, std::memory_order_relaxed); }
  LiveCount(const LiveCount&) : LiveCount() {}
  LiveCount& operator=(const LiveCount&) = default;
  ~LiveCount() { alive_.fetch_sub(1, std::memory_order_relaxed); }

 private:
  // Sounds are made and dropped on the mixer's thread too.
  static inline std::atomic<std::int64_t> alive_ = 0;
};

}  // namespace qm
