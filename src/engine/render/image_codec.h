#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/render/texture.h"

namespace qm {

/// Nothing when the bytes are not a PNG picture of a sane size.
std::optional<Bitmap> DecodePng(std::string_view bytes);
/// How many pixels a PNG picture says it has, read from its header alone, so that it costs nothing to ask before the
/// picture is decoded; nothing when the bytes are no PNG picture of a sane size.
std::optional<std::int64_t> PngPixelCount(std::string_view bytes);

/// The size an SVG drawing gives itself; nothing when it gives none.
std::optional<Vec2> ReadSvgSize(std::string_view svg);

/// Differs wherever `RasteriseSvg` may make other pixels of the same drawing: with another version of the decoder, or
/// another number of processors, which changes the bands that a large drawing is shared out in.
std::uint32_t RasterisingStamp();

/// The drawing as large as fits `width` by `height` pixels; nothing when it cannot be read.
std::optional<Bitmap> RasteriseSvg(std::string_view svg, int width, int height);

/// Throws when the file cannot be written.
void WritePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace qm
