#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/core/enum_names.h"
#include "engine/render/atlas.h"
#include "engine/render/text/font.h"

namespace qm {

enum class Typeface { Body, Bold, Heading };
QM_ENUM_NAMES(Typeface, Body, Bold, Heading);

/// Many Han characters are drawn differently in Japan, on the mainland and in Taiwan.
enum class HanForm { Japanese, Simplified, Traditional };

/// The game's fonts, opened on first use: which of them draws a character, and the glyph pictures made so far.
class FontLibrary {
 public:
  struct Glyph {
    std::uint8_t font = 0;
    /// 0 when no font has the character.
    std::uint32_t index = 0;
    float advance = 0;
  };

  struct Picture {
    /// Without a texture for a glyph that leaves no mark.
    TextureRegion region;
    Vec2 offset{0};
  };

  /// Small glyphs are drawn at this many positions within a pixel, which keeps their spacing even.
  static constexpr int kPhases = 3;

  FontLibrary(std::filesystem::path folder, Atlas& atlas) : folder_(std::move(folder)), atlas_(atlas) {}

  /// With `hanPunctuation` the marks that Latin and Han type share are taken from the Han font first.
  Glyph Find(char32_t code, Typeface typeface, bool italic, HanForm hanForm, bool hanPunctuation = false);
  float KerningBetween(const Glyph& first, const Glyph& second);

  /// `size` and `outline` are in pixels.
  const Picture& PictureOf(const Glyph& glyph, float size, int phase, float outline);
  void ForgetPictures() { pictures_.clear(); }

 private:
  static constexpr int kFontCount = 11;

  Font& Open(int font);

  std::filesystem::path folder_;
  Atlas& atlas_;
  std::array<std::unique_ptr<Font>, kFontCount> fonts_;
  std::unordered_map<std::uint64_t, Picture> pictures_;
};

}  // namespace qm
