#pragma once

namespace qm {

struct PilotOptions;

/// Gives `inputs` random inputs to each of a new, a middle and a late game and one inside a dungeon, checking after
/// every one that nothing has broken. Prints a line for each game, or the seed and the last inputs; false when any of
/// them failed.
bool RunMonkey(const PilotOptions& options, int inputs);

}  // namespace qm
