#include "engine/core/log.h"

#include <cstdio>
#include <mutex>

namespace qm {
namespace {

Log::Sink& CurrentSink() {
  static Log::Sink sink = &Log::WriteToStderr;
  return sink;
}

/// The content is read on a thread of its own while the window opens, and either may write a line.
std::recursive_mutex& SinkLock() {
  static std::recursive_mutex lock;
  return lock;
}

}  // namespace

Log::Redirect::Redirect(Sink sink) {
  const std::scoped_lock hold(SinkLock());
  previous_ = std::exchange(CurrentSink(), std::move(sink));
}

Log::Redirect::~Redirect() {
  const std::scoped_lock hold(SinkLock());
  CurrentSink() = std::move(previous_);
}

void Log::Write(LogLevel level, std::string_view line) {
  const std::scoped_lock hold(SinkLock());
  CurrentSink()(level, line);
}

void Log::WriteToStderr(LogLevel level, std::string_view line) {
  std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
}

std::string_view Log::Prefix(LogLevel level) {
  constexpr std::string_view kPrefixes[] = {"", "warning: ", "error: "};
  return kPrefixes[static_cast<int>(level)];
}

}  // namespace qm
