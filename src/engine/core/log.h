#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace qm {

enum class LogLevel { Info, Warning, Error };

/// The debug log. It is for developers; the player never sees it.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// While it lives, takes every line in place of the sink before it (at first, stderr).
  class Redirect {
   public:
    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

   private:
    Sink previous_;
  };

  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view line);
  static void WriteToStderr(LogLevel level, std::string_view line);
  static std::string_view Prefix(LogLevel level);
};

/// Runs one frame step or press. An exception ends that step alone and is logged as an error.
template <typename Step>
void Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    Log::Write(LogLevel::Error, error.what());
  }
}

}  // namespace qm
