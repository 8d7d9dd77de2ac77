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
  std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

std::string_view Log::Prefix(LogLevel level) {
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
  return kPrefixes[static_cast<int>(level)];
}

}  // namespace qm
