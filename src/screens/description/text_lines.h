#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>

#include "frame/tinted_text.h"

namespace qm {

/// A text built line by line, with no break after the last.
class TextLines {
 public:
  template <typename... Args>
  void Add(fmt::format_string<Args...> pattern, Args&&... args) {
    if (std::exchange(started_, true)) text_ += '\n';
    text_ += fmt::format(pattern, std::forward<Args>(args)...);
  }
  void AddBlank() { Add(""); }
  void AddRequirement(bool met, std::string_view text) { Add("{}", Tinted(RequirementTint(met), text)); }

  std::string Take() { return std::move(text_); }

 private:
  std::string text_;
  bool started_ = false;
};

}  // namespace qm
