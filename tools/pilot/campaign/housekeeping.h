#pragma once

namespace qm {

/// What a sensible player does in town between two outings, at the prices that the buttons ask: collects rewards,
/// builds, hires up to three parties, spends the board's points, dresses and teaches everybody, and sells the rest.
void KeepHouse();

}  // namespace qm
