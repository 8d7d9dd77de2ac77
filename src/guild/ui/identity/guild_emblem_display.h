#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class Image;

/// Draws a guild's emblem: two shields and a charge, each in its own colour. The scene template is `<emblem>`.
class GuildEmblemDisplay : public Component {
 public:
  /// The symbol of that number for layer 0, 1 or 2; the first one for a number outside the list.
  static Sprite SymbolOf(int layer, int number);
  static int SymbolCount(int layer);

  void Bind(Binder& bind) override;

  /// A custom image takes the place of the two lower layers.
  void UpdateGuildEmblem(int layerIDA, int layerIDB, int layerIDC, bool flipped, const Color& colorA,
                         const Color& colorB, const Color& colorC, std::string_view customFaceID);
  void UpdateGuildEmblemFromSaveFile();

 private:
  Ref<Image> faceLayerImageA_;
  Ref<Image> faceLayerImageB_;
  Ref<Image> faceLayerImageC_;
};

}  // namespace qm
