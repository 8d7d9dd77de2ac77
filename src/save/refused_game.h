#pragma once

#include <exception>
#include <utility>

#include "engine/core/error.h"

namespace qm {

/// Why a text holds no game that this build would open, as far as the player can do something about it.
enum class Refusal {
  /// Not a save document, or a damaged one.
  NotAGame,
  /// A game of an older version, whose files this build does not read.
  OlderVersion,
  /// More members, items, entries or longer texts than the game itself can make.
  BeyondTheGame,
  /// Larger than a save can hold, or, for an import, than leaves room for the game to grow in play.
  TooLarge,
  /// Declared in an encoding that the game does not read.
  UnknownEncoding,
};

/// A text refused for a reason that the player is told. Any other `Error` while a text is read means it is no game.
class RefusedGame : public Error {
 public:
  template <typename... Args>
  RefusedGame(Refusal why, fmt::format_string<Args...> format, Args&&... args)
      : Error(format, std::forward<Args>(args)...), why(why) {}

  Refusal why;
};

inline Refusal RefusalOf(const std::exception& error) {
  const auto* refused = dynamic_cast<const RefusedGame*>(&error);
  return refused ? refused->why : Refusal::NotAGame;
}

}  // namespace qm
