#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace qm {

/// Collects the log while it lives. Without one, a logged warning or error fails the test.
class CapturedLog {
 public:
  /// How many lines, of any level, contain `text`.
  int Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != line.npos; }));
  }

  std::vector<std::string> lines;
  /// The warnings and errors among them.
  std::vector<std::string> problems;

 private:
  Log::Redirect redirect_{[this](LogLevel level, std::string_view line) {
    lines.emplace_back(line);
    if (level != LogLevel::Info) problems.emplace_back(line);
  }};
};

}  // namespace qm
