#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "engine/platform/simulated/simulated_platform.h"

namespace qm {

/// The game's rules without its screens: every manager of content/scenes/managers.xml, woken and started on a
/// simulated device. Text keys stand for themselves, and any sound may be played.
class RulesWorld {
 public:
  /// With the game's real definitions.
  RulesWorld();
  /// With these definitions alone.
  explicit RulesWorld(std::string_view toml);

  /// Starts afresh on the same device, as after closing the game: files, clock and clipboard stay.
  void Restart();
  /// The same with other definitions.
  void StartRules(std::string_view toml);

  /// Runs frames of `platform.frameSeconds` for so much real time, and at least one.
  void Advance(double seconds = 0);
  void SetText(std::string_view key, std::string_view text) { Localization::Current().Override(key, text); }

  SimulatedPlatform platform;
  std::unique_ptr<Engine> engine;

 private:
  std::shared_ptr<const Definitions> definitions_;
};

}  // namespace qm
