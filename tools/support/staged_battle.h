/// Battles that last, for pictures and benchmarks.
#pragma once

namespace qm {

/// Stops the live run's party where it stands and sets three monsters on it, or the boss in a boss dungeon.
void StageBattle();
/// Brings everybody on both sides back to most of their life.
void ProlongBattle();

}  // namespace qm
