#pragma once

namespace qm {

/// How far along a built game is. The defaults are a full one, the size that saving and loading must keep up with.
struct MidGame {
  int members = 20;
  /// Pieces of equipment in the storehouse, besides what is worn.
  int items = 1000;
  /// Dungeons, equipment and materials go up to this tier.
  int tier = 7;
  int memberLevel = 90;
  int buildingLevel = 5;
};

/// Replaces the open game with one well under way, made from the current definitions by the game's own rules: a
/// roster with every slot filled, a stocked storehouse, a built town, cleared dungeons, quests, favour with the gods
/// and an expedition on the road. Benchmarks, the gallery and tests all start from it. It writes no file.
void BuildMidGame(const MidGame& size = {});

}  // namespace qm
