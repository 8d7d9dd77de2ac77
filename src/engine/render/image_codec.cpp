/*
 * Converts between encoded pictures and Bitmaps, whose pixels are held as RGBA bytes multiplied by
 * their alpha. PNG and SVG decoding both end in Premultiplied, which takes over the decoder's
 * surface. A large SVG whose root element is plain enough is cut by BandOf into horizontal strips,
 * drawn on several threads and copied into one bitmap; any other drawing, or one with a strip that
 * fails, is drawn in one piece. The SVG text is searched for a few root attributes, not parsed as
 * XML.
 */
#include "engine/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/error.h"

namespace qm {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Caps a decoded picture at 4096 x 4096 pixels of 4 bytes, which is 64 MiB.
constexpr std::uint32_t kLargestPngSide = 4096;
/// Large drawings are shared out in bands among this many threads at most.
constexpr int kMostBands = 8;
constexpr std::int64_t kPixelsWorthBands = 256 * 256;
/// The attributes of the outermost element that a band replaces.
constexpr const char* kBandedAttributes[] = {" width=", " height=", " viewBox="};

// hardware_concurrency may return 0 when the count is unknown; the clamp makes that one band.
int BandCount() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands); }

StreamPtr OpenBytes(std::string_view bytes) {
  // The stream borrows the bytes without copying them, so they must outlive it.
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// Takes ownership of `decoded`, which may be null when decoding failed; the result is then empty.
std::optional<Bitmap> Premultiplied(SDL_Surface* decoded) {
  SurfacePtr surface(decoded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees the old surface, so `decoded` is still alive while it
    // is read. A failed conversion leaves null, caught below.
    surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  std::uint32_t* out = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, in += 4) {
      // Division rounds down, so no channel exceeds its alpha: 200 at alpha 128 becomes 100.
      const std::uint32_t alpha = in[3];
      *out++ = in[0] * alpha / 255 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  return bitmap;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  // The cast to an unsigned byte stops values from 0x80 up from being sign-extended over the
  // higher bits.
  for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

// `name` ends in "=", and the character after it is taken to be the opening quote. A match counts
// only after a space or control character, so "stroke-width=" does not pass for "width=". Reading
// stops at the first thing that is no number: "0 0 24,24" gives four numbers, "24px" gives just
// 24.
std::vector<float> NumbersOfAttribute(std::string_view tag, std::string_view name) {
  std::vector<float> numbers;
  std::size_t at = tag.find(name);
  while (at != std::string_view::npos && tag[at - 1] > ' ') at = tag.find(name, at + 1);
  if (at == std::string_view::npos) return numbers;

  const char* end = tag.data() + tag.size();
  for (const char* next = tag.data() + at + name.size() + 1; next < end;) {
    float number = 0;
    const auto [rest, error] = std::from_chars(next, end, number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    for (next = rest; next < end && (*next == ' ' || *next == ',');) ++next;
  }
  return numbers;
}

// What BandOf needs to rewrite the root tag: offsets into the SVG text, the stated size, and the
// view box as corners instead of corner and size.
struct SvgRoot {
  /// Where the root's attributes start and end.
  std::size_t attributesStart = 0;
  std::size_t attributesEnd = 0;
  Vec2 size{0};
  Rect view;
};

/// The outermost element, when it gives its size and view box plainly.
std::optional<SvgRoot> ReadSvgRoot(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  const std::size_t end = start == std::string_view::npos ? start : svg.find('>', start);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, end - start);
  const auto width = NumbersOfAttribute(tag, "width=");
  const auto height = NumbersOfAttribute(tag, "height=");
  const auto box = NumbersOfAttribute(tag, "viewBox=");
  // The names here begin with a space, so a tag that puts a line break before one of them is not
  // plain. BandOf relies on this check, as it erases each attribute without testing that it was
  // found.
  const bool isPlain =
      std::ranges::all_of(kBandedAttributes,
                          [tag](const char* name) { return tag.find(name) != std::string_view::npos; }) &&
      tag.find("preserveAspectRatio") == std::string_view::npos;
  if (!isPlain || width.size() != 1 || height.size() != 1 || box.size() != 4 || width[0] <= 0 || height[0] <= 0 ||
      box[2] <= 0 || box[3] <= 0) {
    return std::nullopt;
  }
  // The 4 steps over "<svg"; BandOf takes it off again to find the text before the tag.
  return SvgRoot{start + 4, end, {width[0], height[0]}, {{box[0], box[1]}, {box[0] + box[2], box[1] + box[3]}}};
}

/// The drawing cut to the rows from `top` down by `height`, both in the units of its size.
std::string BandOf(std::string_view svg, const SvgRoot& root, float top, float height) {
  // View box units for each unit of the stated height: a height of 100 with a view box 512 high
  // gives 5.12.
  const float unitsPerView = root.view.Size().y / root.size.y;
  std::string attributes(svg.substr(root.attributesStart, root.attributesEnd - root.attributesStart));
  for (const char* name : kBandedAttributes) {
    const std::size_t at = attributes.find(name);
    // The value may be in single or double quotes, so the closing one is sought by whichever
    // opened it.
    const char quote = attributes[at + std::strlen(name)];
    const std::size_t close = attributes.find(quote, at + std::strlen(name) + 1);
    attributes.erase(at, close + 1 - at);
  }
  return fmt::format("{}<svg width=\"{}\" height=\"{}\" viewBox=\"{} {} {} {}\"{}{}",
                     svg.substr(0, root.attributesStart - 4), root.size.x, height, root.view.min.x,
                     root.view.min.y + top * unitsPerView, root.view.Size().x, height * unitsPerView, attributes,
                     svg.substr(root.attributesEnd));
}

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  // Players supply these files; the header is checked first so that a tiny file cannot ask for gigabytes.
  if (!PngPixelCount(bytes)) return std::nullopt;
  // The temporary stream lives until the end of this statement, so it stays open during decoding
  // and closes afterwards.
  return Premultiplied(IMG_LoadPNG_RW(OpenBytes(bytes).get()));
}

std::optional<std::int64_t> PngPixelCount(std::string_view bytes) {
  constexpr std::size_t kWidthOffset = 16;
  constexpr std::size_t kHeightOffset = 20;
  // Width and height are the first two fields of the header chunk, so 24 bytes are enough to read
  // both.
  if (bytes.size() < kHeightOffset + 4 || !bytes.starts_with("\x89PNG")) return std::nullopt;
  const std::uint32_t width = BigEndianAt(bytes, kWidthOffset);
  const std::uint32_t height = BigEndianAt(bytes, kHeightOffset);
  if (std::max(width, height) > kLargestPngSide) return std::nullopt;
  return std::int64_t{width} * height;
}

std::optional<Vec2> ReadSvgSize(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);

  Vec2 size(0);
  const auto width = NumbersOfAttribute(tag, "width=");
  const auto height = NumbersOfAttribute(tag, "height=");
  // Both width and height are needed for them to count; otherwise the view box gives the size.
  if (!width.empty() && !height.empty()) {
    size = {width[0], height[0]};
  } else if (const auto box = NumbersOfAttribute(tag, "viewBox="); box.size() == 4) {
    size = {box[2], box[3]};
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::uint32_t RasterisingStamp() {
  const SDL_version* decoder = IMG_Linked_Version();
  // BandCount is at most 8, so it fits in the low byte below the patch number.
  return static_cast<std::uint32_t>(decoder->major << 24 | decoder->minor << 16 | decoder->patch << 8 | BandCount());
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height) {
  const std::optional<SvgRoot> root = ReadSvgRoot(svg);
  if (!root) return Premultiplied(IMG_LoadSizedSVG_RW(OpenBytes(svg).get(), width, height));

  // As the decoder sizes it: as large as fits, rounded up.
  const float scale = std::min(static_cast<float>(width) / root->size.x, static_cast<float>(height) / root->size.y);
  const int columns = static_cast<int>(std::ceil(root->size.x * scale));
  const int rows = static_cast<int>(std::ceil(root->size.y * scale));
  const int bands = BandCount();
  // Fewer rows than bands would leave some band with no rows to draw.
  if (std::int64_t{columns} * rows < kPixelsWorthBands || bands == 1 || rows < bands) {
    return Premultiplied(IMG_LoadSizedSVG_RW(OpenBytes(svg).get(), width, height));
  }

  // Each band is the same drawing with its view moved down, so that its rows come out as the whole's would.
  std::optional<Bitmap> whole = Bitmap(columns, rows);
  // Runs on several threads at once without a lock, since each band writes only its own rows of
  // `whole`.
  const auto drawBand = [&](int band) {
    // Each band ends where the next begins, so there are no gaps or overlaps: 300 rows in 8 bands
    // split at 0, 37, 75, 112 and so on.
    const int top = rows * band / bands;
    const int bottom = rows * (band + 1) / bands;
    // BandOf works in the drawing's own units, so pixel rows are divided by the scale.
    const std::string text = BandOf(svg, *root, top / scale, (bottom - top) / scale);
    const std::optional<Bitmap> pixels = Premultiplied(IMG_LoadSizedSVG_RW(OpenBytes(text).get(), width, bottom - top));
    if (!pixels || pixels->width != columns) return false;
    // Rounding up can make a band a row taller than asked; the extra row is dropped so that it
    // does not land in the next band.
    for (int y = 0; y < std::min(bottom - top, pixels->height); ++y) {
      std::copy_n(pixels->pixels.begin() + std::ptrdiff_t{y} * columns, columns, &whole->At(0, top + y));
    }
    return true;
  };
  std::vector<std::future<bool>> others;
  for (int band = 1; band < bands; ++band) others.push_back(std::async(std::launch::async, drawBand, band));
  // The calling thread draws the first band itself, so one thread fewer than there are bands is
  // started.
  bool drawn = drawBand(0);
  // &= does not short-circuit, so every band is waited for even after one has failed.
  for (std::future<bool>& other : others) drawn &= other.get();
#ifdef __GLIBC__
  // Each thread freed its band into a heap of its own, which would otherwise keep the pages.
  malloc_trim(0);
#endif
  // A band that the decoder sized a pixel apart from the rest is drawn again as one piece.
  if (!drawn) return Premultiplied(IMG_LoadSizedSVG_RW(OpenBytes(svg).get(), width, height));
  return whole;
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  // The surface borrows the bitmap's pixels, and the const_cast is there only because SDL takes a
  // non-const pointer; saving just reads them.
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error("cannot write the picture {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace qm
