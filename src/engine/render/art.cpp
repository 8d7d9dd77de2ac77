/*
 * Wires the sprite, font and shape libraries to one atlas, created on first use.
 */
#include "engine/render/art.h"

#include "engine/platform/content_folders.h"

namespace qm {

Art::Art()
    : sprites(ContentFolder() / "art", IconSet(BakedFolder() / "icons", ContentFolder() / "art/palettes.toml"), atlas_),
      fonts(BakedFolder() / "fonts", atlas_),
      shapes(atlas_) {}

Art& Art::Get() {
  static Art art;
  return art;
}

void Art::Trim() {
  sprites.Trim();
  if (!atlas_.IsCrowded()) return;
  // Regions kept past this point would hold old pages alive after the atlas drops them.
  sprites.ForgetRegions();
  fonts.ForgetPictures();
  shapes.Forget();
  atlas_.Clear();
}

}  // namespace qm
