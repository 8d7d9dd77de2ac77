#pragma once

namespace qm {

struct DungeonInfo;

/// What a keen player does at the shrines between two outings: buys every plus level that the purse and the
/// storehouse allow, the least honoured god first, and spends each god's points where they add most to the guild.
void HonourGods();
/// The cleared dungeon whose floors give the material that the least honoured god below that plus level still lacks;
/// null when it is currency that is lacking, or nothing.
const DungeonInfo* DungeonForMissingOffering(int plusLevel);
/// Equips the ability of the highest god that may lend it, on the preparation screen that is open.
void ChooseGodAbility();

}  // namespace qm
