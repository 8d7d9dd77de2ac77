/*
 * Answers whether an asset name is known by asking the store for its kind: the current texts, the
 * sprites, the clip files or the current scene's templates. Template answers can therefore change
 * with the scene.
 */
#include "engine/asset_names.h"

#include "engine/audio/clip_files.h"
#include "engine/engine.h"
#include "engine/render/art.h"
#include "engine/scene/scene_library.h"

namespace qm {

bool AssetExists(AssetKind kind, std::string_view name) {
  switch (kind) {
    case AssetKind::Text:
      return Localization::Current().HasKey(name);
    case AssetKind::Sprite:
      return Art::Get().sprites.Exists(Sprite(name));
    case AssetKind::Sound:
      return HasClip(ClipKind::Effect, name);
    case AssetKind::Song:
      return HasClip(ClipKind::Song, name);
    case AssetKind::Ambience:
      return HasClip(ClipKind::Ambience, name);
    case AssetKind::Template:
      return Engine::Current().CurrentScene().Library().HasTemplate(name);
  }
  // Reached only if kind matches none of the cases.
  return false;
}

}  // namespace qm
