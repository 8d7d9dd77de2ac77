#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// A pilot script: one command to a line. Blank lines and lines that begin with `#` are left out.
struct Script {
  struct Line {
    int number;
    std::string text;
  };

  static Script Parse(std::string_view text, std::filesystem::path file = "script");
  static Script Load(const std::filesystem::path& file);

  std::filesystem::path file;
  std::vector<Line> lines;
};

/// What follows a command's name, taken from left to right. Each call throws when what it asks for is not there.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.empty(); }
  std::string_view Word();
  double Number();
  double NumberOr(double fallback) { return AtEnd() ? fallback : Number(); }
  /// The rest of the line, without the double quotes that may surround it.
  std::string_view Text();

 private:
  std::string_view rest_;
};

}  // namespace qm
