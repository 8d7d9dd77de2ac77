#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace qm {

/// A mistake in code or data. The frame loop catches it, logs it and goes on with the next step.
class Error : public std::runtime_error {
 public:
  template <typename... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace qm
