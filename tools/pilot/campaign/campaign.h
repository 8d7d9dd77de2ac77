#pragma once

#include <string>

namespace qm {

struct PilotOptions;

struct CampaignOptions {
  /// The hero's; the first race when empty.
  std::string race;
  /// The dungeon after which to stop; the credits when empty.
  std::string until;
};

/// Plays a new game as a sensible player would, with nothing granted, and prints the pacing of each dungeon on the
/// way. False when the player gives up.
bool RunCampaign(const PilotOptions& pilotOptions, const CampaignOptions& options);

}  // namespace qm
