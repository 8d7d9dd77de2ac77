#pragma once

#include <string>

namespace qm {

struct PilotOptions;

struct CampaignOptions {
  /// The hero's; the first race when empty.
  std::string race;
  /// The dungeon after which to stop. When empty the campaign goes through the credits, the mists and a first visit
  /// of every dungeon beyond.
  std::string until;
  /// Live visits of each dungeon at each strength, for the strength measure.
  int visits = 20;
};

/// Plays a new game as a sensible player would, with nothing granted, and prints the pacing of each dungeon on the
/// way, then goes on past the credits. False when the player gives up or a figure that the pacing must keep is missed.
bool RunCampaign(const PilotOptions& pilotOptions, const CampaignOptions& options);

/// Plays the campaign of three seeds from the options' own, keeping the game as it stood after each stay in town, and
/// sends the parties of the stay whose points are nearest a dungeon's recommended points, and nearest a third of
/// them, on many live visits of it. Prints how often each won. False when a strength wins or loses too rarely.
bool MeasureStrength(const PilotOptions& pilotOptions, const CampaignOptions& options);

}  // namespace qm
