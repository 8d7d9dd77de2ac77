#include "engine/render/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"

namespace qm {
namespace {

/// Forgives the rounding in a box that was sized to this very text.
constexpr float kFitSlack = 0.05f;
constexpr float kShrinkStep = 0.5f;
/// Half the height of a capital, as a share of the type size: capitals sit in the middle of their line.
constexpr float kHalfCapital = 0.35f;
/// The share of a line's height that is empty space, and may hang out of a tight box.
constexpr float kLineAir = 0.25f;

bool HasNoWidth(char32_t code) { return code < U' ' || (code >= 0x200B && code <= 0x200D) || code == 0x2060; }
bool IsBlank(char32_t code) { return code == U' ' || code == 0x3000 || HasNoWidth(code); }

}  // namespace

void TextLayout::Shape(std::span<const StyledCharacter> characters, const TextStyle& style, FontLibrary& fonts) {
  const auto shape = [&](StyledCharacter character) {
    if (character.code == U'\t') character.code = U' ';
    const Typeface typeface = character.bold && style.typeface == Typeface::Body ? Typeface::Bold : style.typeface;
    const bool hasNoWidth = HasNoWidth(character.code);
    const auto glyph = fonts.Find(hasNoWidth ? U' ' : character.code, typeface, style.italic || character.italic,
                                  style.hanForm, style.hanPunctuation);
    const float size = character.size > 0 ? character.size * style.tagScale : style.size * character.sizeFactor;
    return Letter{character, glyph, size, hasNoWidth ? 0 : glyph.advance * size, IsBlank(character.code)};
  };

  style_ = style;
  fittedTo_.reset();
  letters_.clear();
  for (const StyledCharacter& character : characters) {
    const Letter letter = shape(character);
    // A pair of two sizes has no kerning of its own; the larger size's would pull the smaller letter back past its
    // start.
    if (!letters_.empty() && letters_.back().advance > 0 && letter.advance > 0 && letters_.back().size == letter.size) {
      letters_.back().advance += fonts.KerningBetween(letters_.back().glyph, letter.glyph) * letter.size;
    }
    letters_.push_back(letter);
  }
  StyledCharacter ellipsis;
  ellipsis.code = U'…';
  ellipsis_ = shape(ellipsis);
  FindBreaks();
}

void TextLayout::Fit(const TextBox& box) {
  if (fittedTo_ == box) return;
  fittedTo_ = box;
  fitted_ = FitTo(box);
}

Vec2 TextLayout::Measure(const TextBox& box) const { return FitTo(box).size; }

void TextLayout::FindBreaks() {
  if (letters_.empty()) return;
  std::vector<utf32_t> codes;
  codes.reserve(letters_.size());
  // The library takes U+FFFF, which is no character, for the end of the text and fails on one within it. A player's
  // name can hold it all the same; it breaks as the replacement mark does.
  for (const Letter& letter : letters_)
    codes.push_back(letter.style.code == 0xFFFF ? Utf8::kReplacement : letter.style.code);
  std::string breaks(codes.size(), 0);
  // Told that the text is Chinese, the library treats curly quotes as opening and closing brackets.
  set_linebreaks_utf32(codes.data(), codes.size(), style_.hanForm == HanForm::Japanese ? nullptr : "zh", breaks.data());
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    if (codes[i] == U'\n') {
      letters_[i].breakAfter = Break::Forced;
    } else if (breaks[i] == LINEBREAK_ALLOWBREAK) {
      letters_[i].breakAfter = Break::Allowed;
    }
  }
}

TextLayout::Fitted TextLayout::FitTo(const TextBox& box) const {
  for (float size = style_.size;; size = std::max(size - kShrinkStep, box.smallestSize)) {
    Fitted fitted = Wrap(box.maxLines == 1 ? TextBox::kEndless : box.width, size / style_.size);
    const bool fits = fitted.size.x <= box.width + kFitSlack && LinesThatFit(fitted, box) == std::ssize(fitted.lines);
    if (fits && !fitted.splitsWord) return fitted;
    if (size <= box.smallestSize) {
      if (!fits) CutShort(fitted, box);
      return fitted;
    }
  }
}

TextLayout::Fitted TextLayout::Wrap(float width, float shrink) const {
  Fitted fitted;
  fitted.shrink = shrink;
  const float room = (width + kFitSlack) / shrink;
  const int count = static_cast<int>(letters_.size());
  for (int begin = 0; begin < count;) {
    int end = begin;
    int lastBreak = begin;
    for (float used = 0; end < count;) {
      const Letter& letter = letters_[end];
      used += letter.advance;
      if (used > room && !letter.isBlank && end > begin) {
        fitted.splitsWord |= lastBreak == begin;
        if (lastBreak > begin) end = lastBreak;
        break;
      }
      ++end;
      if (letter.breakAfter == Break::Forced) break;
      if (letter.breakAfter == Break::Allowed) lastBreak = end;
    }
    AddLine(fitted, begin, end);
    begin = end;
  }
  return fitted;
}

void TextLayout::AddLine(Fitted& fitted, int begin, int end) const {
  const float blankLineSize = letters_[begin].size;
  while (end > begin && letters_[end - 1].isBlank) --end;
  float width = 0;
  float size = end > begin ? 0 : blankLineSize;
  for (int i = begin; i < end; ++i) {
    width += letters_[i].advance;
    size = std::max(size, letters_[i].size);
  }
  width *= fitted.shrink;
  size *= fitted.shrink;
  const float top = fitted.size.y;
  const float height = size * style_.lineHeight;
  fitted.lines.push_back({begin, end, width, top, height, top + height / 2 + size * kHalfCapital});
  fitted.size = {std::max(fitted.size.x, width), top + height};
}

int TextLayout::LinesThatFit(const Fitted& fitted, const TextBox& box) const {
  int count = 0;
  for (const Line& line : fitted.lines) {
    if (line.top + line.height * (1 - kLineAir) > box.height + kFitSlack) break;
    if (++count == box.maxLines && box.maxLines > 1) break;
  }
  return count;
}

void TextLayout::CutShort(Fitted& fitted, const TextBox& box) const {
  fitted.overflows = true;
  const int kept = std::max(1, LinesThatFit(fitted, box));
  if (kept < std::ssize(fitted.lines)) {
    fitted.lines.resize(kept);
    fitted.lines.back().isCut = true;
  }
  fitted.size = Vec2(0);
  for (Line& line : fitted.lines) {
    line.isCut |= line.width > box.width + kFitSlack;
    if (line.isCut) line.width += ellipsis_.advance * fitted.shrink;
    while (line.isCut && line.width > box.width && line.end > line.begin) {
      line.width -= letters_[--line.end].advance * fitted.shrink;
    }
    fitted.size = {std::max(fitted.size.x, line.width), line.top + line.height};
  }
}

}  // namespace qm
