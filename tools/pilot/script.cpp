/*
 * Splits a script into numbered lines and takes a line's arguments apart from left to right. Each
 * read of an Arguments uses up what it returns, so the order of calls is the order of the words.
 */
#include "pilot/script.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/strings.h"
#include "engine/storage/disk_file_system.h"

namespace qm {

Script Script::Parse(std::string_view text, std::filesystem::path file) {
  Script script{std::move(file), {}};
  std::istringstream lines{std::string(text)};
  int number = 0;
  for (std::string written; std::getline(lines, written);) {
    ++number;
    const std::string_view line = Trimmed(written);
    // Skipped lines still count, so the numbers match the file's. A '#' further along belongs to
    // its line.
    if (!line.empty() && line[0] != '#') script.lines.push_back({number, std::string(line)});
  }
  return script;
}

Script Script::Load(const std::filesystem::path& file) { return Parse(DiskFileSystem().Read(file), file); }

std::string_view Arguments::Word() {
  if (AtEnd()) throw Error("an argument is missing");
  const std::string_view word = rest_.substr(0, rest_.find_first_of(" \t"));
  // Trimming here lets the next word start at once.
  rest_ = Trimmed(rest_.substr(word.size()));
  return word;
}

double Arguments::Number() {
  const std::string_view word = Word();
  double number = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // "12px" stops early and is refused; "inf" parses but is not finite.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(number)) {
    throw Error("'{}' is not a number", word);
  }
  return number;
}

std::string_view Arguments::Text() {
  if (AtEnd()) throw Error("an argument is missing");
  const std::string_view text = std::exchange(rest_, {});
  // A lone quote mark is not a pair, hence the size check.
  const bool quoted = text.size() > 1 && text.front() == '"' && text.back() == '"';
  return quoted ? text.substr(1, text.size() - 2) : text;
}

}  // namespace qm
