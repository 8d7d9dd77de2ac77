#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct Material;

/// The skin of one material slot of a floor piece.
struct DungeonMaterial {
  Sprite texture;
  Color color{1, 1, 1, 1};

  void Read(RecordReader& in);
  void ApplyTo(Material& material) const;
};

/// How a dungeon looks and sounds. Pieces and props are scene templates, named here.
struct DungeonStyle {
  static constexpr std::string_view kKind = "dungeonstyle";

  std::string styleID;
  std::string dungeonHallPiece;
  std::string dungeonCornerPiece;
  std::string dungeonBossPiece;
  std::string dungeonEndPiece;
  std::vector<DungeonMaterial> dungeonMaterials;  // matched to a piece's material slots by index
  std::vector<std::string> miscObjects;
  Color lightingColor{1, 1, 1, 1};
  Color fogColor{0, 0, 0, 1};
  Color skyColor{0, 0, 0, 1};
  bool enableBottomSky = false;
  bool enableLightningFlashes = false;
  std::string songID;

  void Read(RecordReader& in);
};

}  // namespace qm
