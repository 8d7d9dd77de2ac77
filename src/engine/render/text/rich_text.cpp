/*
 * Turns text with inline tags into a flat list of characters, each carrying its full style.
 * `ParseRichText` reads from the front and hands each possible tag to `OpenTags`, which changes
 * its state or refuses. What is refused stays in the text as ordinary characters. Stripping and
 * counting run the same parser, so they agree with it on what is a tag.
 */
#include "engine/render/text/rich_text.h"

#include <algorithm>
#include <charconv>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace qm {
namespace {

constexpr std::string_view kLiteralBracket = "<lt>";
// Counts both brackets, which leaves 30 bytes for what stands between them.
constexpr std::size_t kLongestTag = 32;
constexpr float kLargestTagSize = 400;

/// The tags that are open at some point of a text.
class OpenTags {
 public:
  explicit OpenTags(const ColorNames& colorNames) : colorNames_(colorNames) {}

  /// Takes what stands between "<" and ">". False when that is not a tag.
  bool Apply(std::string_view tag) {
    if (tag.starts_with("color=")) return OpenColor(tag.substr(6));
    if (tag.starts_with("size=")) return OpenSize(tag.substr(5));
    if (tag.starts_with("alpha=#")) return SetAlpha(tag.substr(7));
    if (tag == "/color") return Close(colors_);
    if (tag == "/size") return Close(sizes_);
    // Alpha has no stack: closing it returns to opaque, even inside another alpha tag.
    if (tag == "/alpha") return SetAlpha("FF");
    if (tag == "b" || tag == "/b") return Nest(bold_, tag);
    if (tag == "i" || tag == "/i") return Nest(italic_, tag);
    return false;
  }

  StyledCharacter Style(char32_t code) const {
    return {code, colors_.back(), alpha_, sizes_.back().units, sizes_.back().factor, bold_ > 0, italic_ > 0};
  }

 private:
  // A number sets `units` and a percentage sets `factor`: "24" gives 24 and 1, "50%" gives 0 and
  // 0.5. Only the innermost size reaches a character, so nested percentages do not multiply.
  struct Size {
    float units = 0;
    float factor = 1;
  };

  bool OpenColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    std::optional<Color> color = Color::FromHex(value);
    // Only an empty value or a malformed "#" code is refused. An unknown name is still pushed,
    // without a color, so that its closing tag removes this entry and not the one outside it.
    if (!color && (value.empty() || value.front() == '#')) return false;
    if (!color && colorNames_) color = colorNames_(Lowercased(value));
    colors_.push_back(color);
    return true;
  }

  bool OpenSize(std::string_view value) {
    const bool isPercent = value.ends_with('%');
    if (isPercent) value.remove_suffix(1);
    float number = 0;
    const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so "12px" is refused. Written as a negated range, the test
    // turns away NaN as well, which `from_chars` can read.
    if (error != std::errc() || rest != value.data() + value.size() || !(number > 0 && number <= kLargestTagSize)) {
      return false;
    }
    sizes_.push_back(isPercent ? Size{0, number / 100} : Size{number, 1});
    return true;
  }

  bool SetAlpha(std::string_view digits) {
    std::uint8_t byte = 0;
    // Reading into a byte makes anything above FF an error, so "100" is refused; "80" gives 128 /
    // 255, about 0.5.
    const auto [rest, error] = std::from_chars(digits.data(), digits.data() + digits.size(), byte, 16);
    if (error != std::errc() || rest != digits.data() + digits.size()) return false;
    alpha_ = byte / 255.0f;
    return true;
  }

  /// The first entry is the label's own style and stays.
  template <typename Value>
  static bool Close(std::vector<Value>& stack) {
    // A closing tag without an opening one changes nothing, yet counts as a tag and vanishes from
    // the text.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  static bool Nest(int& depth, std::string_view tag) {
    // Held at 0, so that a stray "</b>" does not cancel a "<b>" that follows it.
    depth = std::max(0, depth + (tag.front() == '/' ? -1 : 1));
    return true;
  }

  // Held by reference, so the names must outlive this object.
  const ColorNames& colorNames_;
  std::vector<std::optional<Color>> colors_{std::nullopt};
  std::vector<Size> sizes_{Size{}};
  float alpha_ = 1;
  int bold_ = 0;
  int italic_ = 0;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const ColorNames& colorNames) {
  std::vector<StyledCharacter> characters;
  // UTF-8 needs at least one byte for a character, so the byte count is room enough.
  characters.reserve(text.size());
  OpenTags tags(colorNames);
  while (!text.empty()) {
    // The search stops at a second "<" as well, so in "<3 <b>" the first bracket is plain text and
    // the tag after it still works.
    const std::size_t tagEnd = text.front() == '<' ? text.substr(0, kLongestTag).find_first_of("<>", 1) : text.npos;
    if (text.starts_with(kLiteralBracket)) {
      characters.push_back(tags.Style(U'<'));
      text.remove_prefix(kLiteralBracket.size());
    } else if (tagEnd != text.npos && text[tagEnd] == '>' && tags.Apply(text.substr(1, tagEnd - 1))) {
      text.remove_prefix(tagEnd + 1);
    } else {
      // Searching from 1 takes a refused "<" along as text, so every turn consumes something and
      // the loop ends. Cutting at "<" cannot split a UTF-8 sequence, as that byte never occurs
      // inside one.
      const std::string_view plain = text.substr(0, text.find('<', 1));
      for (const char32_t code : Utf8::Decode(plain)) characters.push_back(tags.Style(code));
      text.remove_prefix(plain.size());
    }
  }
  return characters;
}

// Escaping the opening bracket is enough: "<b>" becomes "<lt>b>", which parses back to the three
// characters "<b>".
std::string EscapeRichText(std::string_view text) { return Replaced(text, "<", kLiteralBracket); }

std::string StripRichText(std::string_view text) {
  std::u32string codes;
  for (const StyledCharacter& character : ParseRichText(text)) codes += character.code;
  return Utf8::Encode(codes);
}

// Counts code points outside the tags, spaces and line feeds included, unlike
// `LineRules::CountsAsCharacter`.
int CountVisibleCharacters(std::string_view text) { return static_cast<int>(ParseRichText(text).size()); }

}  // namespace qm
