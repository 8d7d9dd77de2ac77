/*
 * Loads a dungeon's look and music from a data record and copies a skin onto a render material.
 * Pieces and props are kept as names, so reading a style builds no scene objects.
 */
#include "dungeons/definitions/dungeon_style.h"

#include "engine/data/record_reader.h"
#include "engine/render/world/mesh.h"

namespace qm {

void DungeonMaterial::Read(RecordReader& in) {
  in.Field("texture", texture);
  in.Field("color", color);
}

// Replaces the texture and colour and leaves the material's other settings as they were.
void DungeonMaterial::ApplyTo(Material& material) const {
  material.texture = texture;
  material.color = color;
}

void DungeonStyle::Read(RecordReader& in) {
  styleID = in.Id();
  in.Field("dungeonHallPiece", dungeonHallPiece);
  in.Field("dungeonCornerPiece", dungeonCornerPiece);
  in.Field("dungeonBossPiece", dungeonBossPiece);
  in.Field("dungeonEndPiece", dungeonEndPiece);
  // Keep the order of this list, since a skin finds its material slot by index.
  in.Field("dungeonMaterials", dungeonMaterials);
  in.Field("miscObjects", miscObjects);
  in.Field("lightingColor", lightingColor);
  in.Field("fogColor", fogColor);
  in.Field("skyColor", skyColor);
  in.Field("enableBottomSky", enableBottomSky);
  in.Field("enableLightningFlashes", enableLightningFlashes);
  in.Song("songID", songID);
}

}  // namespace qm
