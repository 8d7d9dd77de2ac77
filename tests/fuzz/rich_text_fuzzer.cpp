// Whatever a label is given, its tags give sane styles, and the text laid out in any box loses no letter that it does
// not own up to cutting.

#include <cmath>

#include "engine/core/utf8.h"
#include "engine/platform/content_folders.h"
#include "engine/render/text/text_layout.h"
#include "fuzz/fuzz_world.h"

using namespace qm;

namespace {

/// The rounding that a box sized to its own text is forgiven.
constexpr float kSlack = 0.05f;

/// The first bytes choose the style and the box; the rest is the text.
struct Setting {
  TextStyle style;
  TextBox box;
};

Setting TakeSetting(std::string_view& input) {
  const auto take = [&input]() -> std::uint8_t {
    if (input.empty()) return 0;
    const auto byte = static_cast<std::uint8_t>(input.front());
    input.remove_prefix(1);
    return byte;
  };
  Setting setting;
  const std::uint8_t flags = take();
  setting.style.typeface = static_cast<Typeface>(flags % 3);
  setting.style.italic = flags & 4;
  setting.style.hanForm = static_cast<HanForm>((flags >> 3) % 3);
  constexpr std::string_view kTags[] = {"en", "ja", "zh-Hans", "zh-Hant", "pt-BR"};
  setting.style.language = kTags[(flags >> 5) % std::size(kTags)];
  setting.style.size = 6 + take() % 60;
  setting.style.tagScale = 0.5f + take() / 128.0f;
  const std::uint8_t width = take();
  setting.box.width = width == 255 ? TextBox::kEndless : width * 4.0f;
  const std::uint8_t height = take();
  setting.box.height = height == 255 ? TextBox::kEndless : height * 2.0f;
  setting.box.maxLines = take() % 6;
  const std::uint8_t smallest = take();
  setting.box.smallestSize = smallest == 255 ? TextBox::kEndless : 4 + smallest % 40;
  return setting;
}

void CheckStyles(std::span<const StyledCharacter> characters) {
  for (const StyledCharacter& character : characters) {
    Promise(character.alpha >= 0 && character.alpha <= 1, "a tag gave an alpha outside 0 to 1");
    Promise(std::isfinite(character.size) && character.size >= 0, "a tag gave an endless or negative size");
    Promise(std::isfinite(character.sizeFactor) && character.sizeFactor > 0, "a tag gave a size factor of nothing");
  }
}

void CheckLines(const TextLayout& layout, const TextBox& box) {
  const int letters = static_cast<int>(layout.Letters().size());
  int shown = 0;
  float bottom = 0;
  for (const TextLayout::Line& line : layout.Lines()) {
    Promise(line.begin >= shown && line.begin <= line.end && line.end <= letters, "lines overlap or run past the text");
    Promise(std::isfinite(line.width) && line.width >= 0, "a line has no true width");
    Promise(line.top >= bottom - kSlack && std::isfinite(line.height), "lines overlap from top to bottom");
    for (int i = shown; i < line.begin; ++i) {
      Promise(layout.Letters()[i].isBlank || layout.Overflows(), "a letter fell between two lines");
    }
    // A line that is cut gives up letters until it fits; only an ellipsis alone may stand wider than the box.
    Promise(line.width <= box.width + kSlack || line.end == line.begin, "a line is wider than its box");
    shown = line.end;
    bottom = line.top + line.height;
  }
  if (layout.Overflows()) return;
  for (int i = shown; i < letters; ++i) Promise(layout.Letters()[i].isBlank, "a text that fits lost its last letters");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Atlas atlas;
  static FontLibrary fonts(BakedFolder() / "fonts", atlas);
  const std::string input = FuzzInput(data, size);
  std::string_view text = input;
  const auto [style, box] = TakeSetting(text);

  const Color named{0.2f, 0.4f, 0.6f};
  const std::vector<StyledCharacter> characters =
      ParseRichText(text, [&](std::string_view name) { return name == "gold" ? std::optional(named) : std::nullopt; });
  CheckStyles(characters);

  // A player's own text comes through escaped, and must then read exactly as typed.
  std::u32string typed;
  for (const StyledCharacter& character : ParseRichText(EscapeRichText(text))) typed += character.code;
  Promise(typed == Utf8::Decode(text), "an escaped text does not read as typed");

  TextLayout layout;
  layout.Shape(characters, style, fonts);
  layout.Fit(box);
  CheckLines(layout, box);
  const Vec2 measured = layout.Measure(box);
  Promise(measured == layout.Size(), "measuring a box gives another size than fitting to it");
  return 0;
}
