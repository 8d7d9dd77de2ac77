#include "engine/core/log.h"

#include <cstdio>

namespace qm {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink = &Log::WriteToStderr;
  return sink;
}

}  // namespace

Log::Redirect::Redirect(Sink sink) : previous_(std::exchange(CurrentSink(), std::move(sink))) {}

Log::Redirect::~Redirect() { CurrentSink() = std::move(previous_); }

void Log::Write(LogLevel level, std::string_view line) { CurrentSink()(level, line); }

void Log::WriteToStderr(LogLevel level, std::string_view line) {
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(level)], line);
}

}  // namespace qm
