#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/core/sprite.h"
#include "engine/render/atlas.h"
#include "engine/render/icon_set.h"
#include "engine/render/raster_cache.h"

namespace qm {

/// Turns sprites into pixels, on first use and at the size they are shown. Nothing here needs a graphics context.
class SpriteLibrary {
 public:
  SpriteLibrary(std::filesystem::path artFolder, IconSet icons, Atlas& atlas);
  ~SpriteLibrary();

  /// Large drawings are kept in the folder once drawn, and read back from it later; none are kept without one.
  /// Waits for the writes to the folder before.
  void KeepRastersIn(const std::filesystem::path& folder);

  bool Exists(Sprite sprite) const;

  /// Makes (or replaces) the sprite `name` from a PNG file's bytes, drawn with crisp pixels. No sprite when the
  /// bytes are not a picture.
  Sprite AddPng(std::string_view name, std::string_view bytes);

  /// The size that the picture gives itself. A sprite that cannot be read is logged once and is 0 by 0.
  Vec2 NaturalSize(Sprite sprite);

  /// For the interface: the picture with its longer side `pixels` long. Without a texture when it cannot be read.
  const TextureRegion& Region(Sprite sprite, int pixels);

  /// For the world: a mipmapped texture of its own whose longer side is at least `pixels` long.
  TexturePtr WorldTexture(Sprite sprite, int pixels, bool tiled);

  /// Call between pictures. Lets go of the large textures that have been unused longest, once there are many.
  void Trim();
  void ForgetRegions() { regions_.clear(); }

 private:
  struct Source {
    Vec2 size{0};
    std::string svg;
    /// Set for a PNG, which has one size only.
    TexturePtr fixed;
  };

  struct Cached {
    TextureRegion region;
    int pixels = 0;
    bool isInAtlas = false;
    std::int64_t lastUse = 0;
  };

  struct Drawn {
    Bitmap bitmap;
    /// Set when the pixels are worth keeping and were not read from the raster cache.
    std::optional<RasterCache::Key> toKeep;
  };

  const Source& SourceOf(Sprite sprite);
  Source Load(Sprite sprite) const;
  /// Draws the sprite and counts its pixels towards the next trim.
  std::optional<Drawn> Rasterise(Sprite sprite, int pixels);
  std::optional<Drawn> Draw(Sprite sprite, int pixels);
  /// A texture of its own, whose pixels the raster cache keeps when they are new. Otherwise the renderer lets go of
  /// them once copied, and they are drawn again if it needs them again.
  TextureRegion Whole(Sprite sprite, int pixels, Drawn drawn, Texture::Sampling sampling);
  std::filesystem::path FileOf(Sprite sprite, std::string_view extension) const;

  std::filesystem::path artFolder_;
  IconSet icons_;
  Atlas& atlas_;
  std::unordered_map<int, Source> sources_;
  std::unordered_map<std::uint64_t, Cached> regions_;
  std::int64_t picture_ = 0;
  std::size_t bytesAddedSinceTrim_ = 0;
  std::unique_ptr<RasterCache> rasters_;
  /// What the textures that can be drawn again hold to find the library, or to learn that it is gone.
  std::shared_ptr<SpriteLibrary*> self_;
};

}  // namespace qm
