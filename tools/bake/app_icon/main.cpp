// Draws the game's icon at the sizes that desktops look for: app_icon SVG FOLDER SIZE...
// Each size goes to FOLDER/NxN/apps/quillmere.png, as an icon theme lays them out.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/error.h"
#include "engine/data/data_value.h"
#include "engine/render/image_codec.h"

namespace qm {
namespace {

/// The bitmaps of the game carry their colour multiplied by the alpha; PNG files carry it as it is.
void Unpremultiply(Bitmap& bitmap) {
  for (std::uint32_t& pixel : bitmap.pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    std::uint32_t straight = alpha << 24;
    for (const int shift : {0, 8, 16}) {
      const std::uint32_t channel = (pixel >> shift & 0xff) * 255 / alpha;
      straight |= std::min<std::uint32_t>(channel, 255) << shift;
    }
    pixel = straight;
  }
}

void DrawIcons(int count, char** arguments) {
  const std::string svg = ReadContentFile(arguments[1]);
  const std::filesystem::path folder = arguments[2];
  for (int i = 3; i < count; ++i) {
    const int pixels = std::stoi(arguments[i]);
    std::optional<Bitmap> icon = RasteriseSvg(svg, pixels, pixels);
    if (!icon || icon->width != pixels || icon->height != pixels) {
      throw Error("{} cannot be drawn square at {} pixels", arguments[1], pixels);
    }
    Unpremultiply(*icon);
    const std::filesystem::path place = folder / fmt::format("{0}x{0}", pixels) / "apps";
    std::filesystem::create_directories(place);
    WritePng(*icon, place / "quillmere.png");
  }
}

}  // namespace
}  // namespace qm

int main(int count, char** arguments) {
  if (count < 4) {
    std::fputs("usage: app_icon SVG FOLDER SIZE...\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    qm::DrawIcons(count, arguments);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "app_icon: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
