#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "items/item_world.h"
#include "support/rules_world.h"

namespace qm {

inline void SilenceTheLog() {
  static const Log::Redirect silence([](LogLevel, std::string_view) {});
}

/// The game that a fuzz target feeds: made once, with the small definitions of the item tests and a silent log.
inline RulesWorld& FuzzWorld() {
  SilenceTheLog();
  static RulesWorld world(kItemWorld);
  return world;
}

/// The same with the game's own content, whose members, items and dungeons documents refer to.
inline RulesWorld& RealFuzzWorld() {
  SilenceTheLog();
  static RulesWorld world;
  return world;
}

inline std::string FuzzInput(const uint8_t* data, size_t size) { return {data, data + size}; }

/// A broken promise ends the run, so that the fuzzer keeps the input.
inline void Promise(bool kept, std::string_view what) {
  if (kept) return;
  Log::WriteToStderr(LogLevel::Error, what);
  std::abort();
}

}  // namespace qm
