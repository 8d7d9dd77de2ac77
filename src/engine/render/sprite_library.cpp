/*
 * Finds sprites by name, as icons or as SVG or PNG files, and turns them into textures at the size
 * asked for. Region serves small drawings from the shared atlas and large ones from textures of
 * their own, while WorldTexture keeps a texture that is redrawn only when a larger one is needed.
 * Both get the sprite's source from SourceOf, draw through Rasterise and remember the result in
 * regions_, which Trim thins out. With a raster folder set, large drawings are looked for on disk
 * before they are drawn.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "engine/core/log.h"
#include "engine/data/data_value.h"
#include "engine/render/image_codec.h"

namespace qm {
namespace {

constexpr int kLargestSpritePixels = 4096;
constexpr int kLargestAtlasSprite = 320;
constexpr float kIconUnits = 32;
constexpr std::size_t kTrimAfterBytes = 64 << 20;
/// A large texture that none of this many pictures used may be dropped.
constexpr int kPicturesKept = 30;

/// World textures are cached under these in place of a size.
constexpr int kCutOutSlot = kLargestSpritePixels + 1;
constexpr int kTiledSlot = kLargestSpritePixels + 2;

// The sprite is the upper half and the slot the lower. Slot 0 is for fixed pictures, 1 to 4096 are
// sizes, and the two above are world textures, so none collide.
std::uint64_t RegionKey(Sprite sprite, int slot) { return static_cast<std::uint64_t>(sprite.Index()) << 32 | slot; }

bool IsIcon(Sprite sprite) { return sprite.Name().starts_with('@'); }

TextureRegion WholeTexture(Bitmap bitmap, Texture::Sampling sampling) {
  // The last row and column of a drawing are only partly covered when its size in pixels is not whole.
  bool opaque = bitmap.width > 1 && bitmap.height > 1;
  for (int y = 0; opaque && y < bitmap.height - 1; ++y) {
    // Alpha is the top byte, and 250 of 255 already counts as opaque.
    for (int x = 0; x < bitmap.width - 1; ++x) opaque &= bitmap.At(x, y) >> 24 >= 250;
  }
  const Vec2 size(bitmap.width, bitmap.height);
  return {.texture = std::make_shared<Texture>(Texture{std::move(bitmap), sampling, opaque}), .size = size};
}

}  // namespace

// self_ gives the redraw callbacks something to hold weakly, so that they can tell when the
// library is gone.
SpriteLibrary::SpriteLibrary(std::filesystem::path artFolder, IconSet icons, Atlas& atlas)
    : artFolder_(std::move(artFolder)),
      icons_(std::move(icons)),
      atlas_(atlas),
      self_(std::make_shared<SpriteLibrary*>(this)) {}

SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::KeepRastersIn(const std::filesystem::path& folder) {
  // The old cache finishes its writes before a new one opens, which may be on the same folder.
  rasters_.reset();
  if (!folder.empty()) rasters_ = std::make_unique<RasterCache>(folder);
}

// A source already loaded answers by its size, 0 marking one that failed; otherwise only the files
// or the icon set are asked, and nothing is loaded.
bool SpriteLibrary::Exists(Sprite sprite) const {
  if (const auto known = sources_.find(sprite.Index()); known != sources_.end()) return known->second.size.x > 0;
  if (IsIcon(sprite)) return icons_.Has(sprite.Name().substr(1));
  return std::filesystem::exists(FileOf(sprite, ".svg")) || std::filesystem::exists(FileOf(sprite, ".png"));
}

Sprite SpriteLibrary::AddPng(std::string_view name, std::string_view bytes) {
  std::optional<Bitmap> bitmap = DecodePng(bytes);
  if (!bitmap) return {};
  const Sprite sprite(name);
  const TextureRegion region = WholeTexture(std::move(*bitmap), Texture::Sampling::Blocky);
  sources_[sprite.Index()] = {region.size, "", region.texture};
  // A fixed picture is cached in slot 0 alone, so this is enough for a replaced one to show.
  regions_.erase(RegionKey(sprite, 0));
  return sprite;
}

Vec2 SpriteLibrary::NaturalSize(Sprite sprite) { return sprite ? SourceOf(sprite).size : Vec2(0); }

const TextureRegion& SpriteLibrary::Region(Sprite sprite, int pixels) {
  const Source& source = SourceOf(sprite);
  pixels = source.fixed ? 0 : std::clamp(pixels, 1, kLargestSpritePixels);
  const auto [entry, isNew] = regions_.try_emplace(RegionKey(sprite, pixels));
  Cached& cached = entry->second;
  cached.lastUse = picture_;
  // A drawing that failed is remembered too, as an empty region, and is not tried again for each
  // picture.
  if (!isNew) return cached.region;

  if (source.fixed) {
    cached.region = {.texture = source.fixed, .size = source.size};
  } else if (std::optional<Drawn> drawn = Rasterise(sprite, pixels)) {
    cached.isInAtlas = pixels <= kLargestAtlasSprite;
    if (!cached.isInAtlas) {
      cached.region = Whole(sprite, pixels, std::move(*drawn), Texture::Sampling::Smooth);
    } else {
      // The writer gets a copy because this bitmap ends with the call. A square of 256 to 320
      // pixels is both small enough for the atlas and large enough to keep.
      if (drawn->toKeep) rasters_->Keep(*drawn->toKeep, std::make_shared<const Bitmap>(drawn->bitmap));
      cached.region = atlas_.Add(drawn->bitmap);
    }
  }
  return cached.region;
}

TexturePtr SpriteLibrary::WorldTexture(Sprite sprite, int pixels, bool tiled) {
  if (const TexturePtr& fixed = SourceOf(sprite).fixed) return fixed;
  pixels = static_cast<int>(std::bit_ceil<unsigned>(std::clamp(pixels, 1, kLargestSpritePixels)));
  Cached& cached = regions_[RegionKey(sprite, tiled ? kTiledSlot : kCutOutSlot)];
  cached.lastUse = picture_;
  // Sizes are rounded up to a power of two and only grow: 300 draws 512, a later 400 reuses it,
  // and 600 draws 1024. The size is noted before drawing, so a failure is not repeated and the
  // smaller texture stays.
  if (cached.pixels < pixels) {
    cached.pixels = pixels;
    if (std::optional<Drawn> drawn = Rasterise(sprite, pixels)) {
      cached.region =
          Whole(sprite, pixels, std::move(*drawn), tiled ? Texture::Sampling::Tiled : Texture::Sampling::Mipmapped);
    }
  }
  return cached.region.texture;
}

void SpriteLibrary::Trim() {
  ++picture_;
  if (bytesAddedSinceTrim_ < kTrimAfterBytes) return;
  bytesAddedSinceTrim_ = 0;
  std::erase_if(regions_, [this](const auto& entry) {
    // Atlas regions stay, as forgetting one would add the same drawing to the atlas again. A large
    // one last used in picture 10 can go from picture 41 on.
    return !entry.second.isInAtlas && picture_ - entry.second.lastUse > kPicturesKept;
  });
}

const SpriteLibrary::Source& SpriteLibrary::SourceOf(Sprite sprite) {
  if (const auto known = sources_.find(sprite.Index()); known != sources_.end()) return known->second;
  Source source = Load(sprite);
  if (source.size.x <= 0) Log::Error("the sprite '{}' is missing or cannot be read", sprite.Name());
  // Failures are stored as well, so a missing sprite is logged once and not looked for again.
  return sources_[sprite.Index()] = std::move(source);
}

// An SVG wins over a PNG of the same name. Whatever cannot be read leaves the size at 0, which
// callers take as failure.
SpriteLibrary::Source SpriteLibrary::Load(Sprite sprite) const {
  Source source;
  if (!Exists(sprite)) return source;
  if (IsIcon(sprite)) {
    source.size = Vec2(kIconUnits);
  } else if (const auto file = FileOf(sprite, ".svg"); std::filesystem::exists(file)) {
    source.svg = ReadContentFile(file);
    source.size = ReadSvgSize(source.svg).value_or(Vec2(0));
  } else if (std::optional<Bitmap> bitmap = DecodePng(ReadContentFile(FileOf(sprite, ".png")))) {
    const TextureRegion region = WholeTexture(std::move(*bitmap), Texture::Sampling::Mipmapped);
    source = {region.size, "", region.texture};
  }
  return source;
}

// Counts the new pixels towards the next Trim, which the redraw callbacks avoid by calling Draw
// themselves.
std::optional<SpriteLibrary::Drawn> SpriteLibrary::Rasterise(Sprite sprite, int pixels) {
  std::optional<Drawn> drawn = Draw(sprite, pixels);
  if (drawn) bytesAddedSinceTrim_ += drawn->bitmap.pixels.size() * sizeof(std::uint32_t);
  return drawn;
}

std::optional<SpriteLibrary::Drawn> SpriteLibrary::Draw(Sprite sprite, int pixels) {
  const Source& source = SourceOf(sprite);
  if (source.size.x <= 0) return std::nullopt;
  // Holds the icon's text for as long as the view below points into it.
  const std::string icon = IsIcon(sprite) ? icons_.Svg(sprite.Name().substr(1), pixels) : "";
  const std::string_view svg = IsIcon(sprite) ? std::string_view(icon) : std::string_view(source.svg);

  Drawn drawn;
  // The longer side is `pixels` long.
  const double shorter = std::min(source.size.x, source.size.y) / std::max(source.size.x, source.size.y);
  // The area is estimated from the proportions: a 2 to 1 drawing at 400 pixels covers 80000 and is
  // looked for, at 300 it covers 45000 and is simply drawn.
  if (rasters_ && RasterCache::IsWorthKeeping(std::llround(shorter * pixels * pixels))) {
    const RasterCache::Key key = RasterCache::KeyOf(svg, pixels, pixels);
    if (std::optional<Bitmap> kept = rasters_->Find(key)) {
      drawn.bitmap = std::move(*kept);
    } else {
      // Tells the caller that the disk lacks this drawing and should be given it.
      drawn.toKeep = key;
    }
  }
  if (drawn.bitmap.pixels.empty()) {
    std::optional<Bitmap> bitmap = RasteriseSvg(svg, pixels, pixels);
    if (!bitmap) {
      Log::Error("the sprite '{}' cannot be drawn", sprite.Name());
      return std::nullopt;
    }
    drawn.bitmap = std::move(*bitmap);
  }
  return drawn;
}

// Pixels bound for the disk stay in memory, and the pointer given to the writer keeps the whole
// texture alive. Otherwise the texture gets a redraw, which lets the renderer free its pixels
// after uploading them.
TextureRegion SpriteLibrary::Whole(Sprite sprite, int pixels, Drawn drawn, Texture::Sampling sampling) {
  TextureRegion region = WholeTexture(std::move(drawn.bitmap), sampling);
  if (drawn.toKeep) {
    // The texture never changes its pixels, so the writer reads them where they are, and they stay.
    rasters_->Keep(*drawn.toKeep, std::shared_ptr<const Bitmap>(region.texture, &region.texture->bitmap));
  } else {
    region.texture->redraw = [library = std::weak_ptr(self_), sprite, pixels] {
      const std::shared_ptr<SpriteLibrary*> alive = library.lock();
      // Drawn again for a renderer, not added: the library holds no more than it did.
      std::optional<Drawn> again = alive ? (*alive)->Draw(sprite, pixels) : std::nullopt;
      // An empty bitmap, when the library is gone or drawing fails, does not match the texture's
      // size, so the renderer puts a blank one in its place.
      return again ? std::move(again->bitmap) : Bitmap();
    };
  }
  return region;
}

std::filesystem::path SpriteLibrary::FileOf(Sprite sprite, std::string_view extension) const {
  return artFolder_ / Concat(sprite.Name(), extension);
}

}  // namespace qm
