/// The chances of a run that a dungeon's upgrades add to.
#pragma once

namespace qm {

/// At each of the walking party's rolls.
inline constexpr float kEncounterChance = 0.25f;
inline constexpr float kTreasureFloorChance = 0.05f;
/// For each event that can hide one.
inline constexpr float kMimicChance = 0.1f;

}  // namespace qm
