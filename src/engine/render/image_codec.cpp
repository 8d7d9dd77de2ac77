#include "engine/render/image_codec.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <memory>
#include <vector>

#include "engine/core/error.h"

namespace qm {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using StreamPtr = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr std::uint32_t kLargestPngSide = 4096;

StreamPtr OpenBytes(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

std::optional<Bitmap> Premultiplied(SDL_Surface* decoded) {
  SurfacePtr surface(decoded, SDL_FreeSurface);
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface || surface->w < 1 || surface->h < 1) return std::nullopt;

  Bitmap bitmap(surface->w, surface->h);
  std::uint32_t* out = bitmap.pixels.data();
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, in += 4) {
      const std::uint32_t alpha = in[3];
      *out++ = in[0] * alpha / 255 | in[1] * alpha / 255 << 8 | in[2] * alpha / 255 << 16 | alpha << 24;
    }
  }
  return bitmap;
}

std::uint32_t BigEndianAt(std::string_view bytes, std::size_t offset) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(offset, 4)) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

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

}  // namespace

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  // Players supply these files; the header is checked first so that a tiny file cannot ask for gigabytes.
  constexpr std::size_t kWidthOffset = 16;
  constexpr std::size_t kHeightOffset = 20;
  if (bytes.size() < kHeightOffset + 4 || !bytes.starts_with("\x89PNG")) return std::nullopt;
  if (std::max(BigEndianAt(bytes, kWidthOffset), BigEndianAt(bytes, kHeightOffset)) > kLargestPngSide) {
    return std::nullopt;
  }
  return Premultiplied(IMG_LoadPNG_RW(OpenBytes(bytes).get()));
}

std::optional<Vec2> ReadSvgSize(std::string_view svg) {
  const std::size_t start = svg.find("<svg");
  if (start == std::string_view::npos) return std::nullopt;
  const std::string_view tag = svg.substr(start, svg.find('>', start) - start);

  Vec2 size(0);
  const auto width = NumbersOfAttribute(tag, "width=");
  const auto height = NumbersOfAttribute(tag, "height=");
  if (!width.empty() && !height.empty()) {
    size = {width[0], height[0]};
  } else if (const auto box = NumbersOfAttribute(tag, "viewBox="); box.size() == 4) {
    size = {box[2], box[3]};
  }
  if (size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height) {
  return Premultiplied(IMG_LoadSizedSVG_RW(OpenBytes(svg).get(), width, height));
}

void WritePng(const Bitmap& bitmap, const std::filesystem::path& path) {
  const SurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                         32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw Error("cannot write the picture {}: {}", path.string(), SDL_GetError());
  }
}

}  // namespace qm
