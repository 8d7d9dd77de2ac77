#pragma once

namespace qm {

class Character;
class Inventory;

/// Pieces gain from each other, so "equip best" goes over the slots again until nothing changes, at most so often.
inline constexpr int kWearBestTries = 10;

/// Goes over a member's slots once, and swaps into each the piece of `store` that the member's settings like best.
/// Pieces are tried on `scratch`. Returns whether anything was swapped.
bool RunEquipBestPass(Character& member, Inventory& store, Character& scratch);

}  // namespace qm
