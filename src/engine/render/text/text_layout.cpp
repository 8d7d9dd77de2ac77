#include "engine/render/text/text_layout.h"

#include <linebreak.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/utf8.h"
#include "engine/render/text/line_rules.h"

namespace qm {
namespace {

/// Forgives the rounding in a box that was sized to this very text.
constexpr float kFitSlack = 0.05f;
constexpr float kShrinkStep = 0.5f;
/// Half the height of a capital, as a share of the type size: capitals sit in the middle of their line.
constexpr float kHalfCapital = 0.35f;
/// The share of a line's height that is empty space, and may hang out of a tight box.
constexpr float kLineAir = 0.25f;
/// A paragraph of this many characters or fewer, with no sentence in it, is a name, a title, a button or a counter.
constexpr int kShortText = 14;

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
  // Told that the text is Chinese or Japanese, the library treats curly quotes as opening and closing brackets.
  const std::string language(style_.language);
  set_linebreaks_utf32(codes.data(), codes.size(), language.c_str(), breaks.data());
  for (std::size_t i = 0; i < letters_.size(); ++i) {
    if (codes[i] == U'\n') {
      letters_[i].breakAfter = Break::Forced;
    } else {
      letters_[i].breakAfter = breaks[i] == LINEBREAK_ALLOWBREAK ? Break::Allowed : Break::InWord;
    }
  }
  ApplyLineRules();
}

void TextLayout::ApplyLineRules() {
  const int count = static_cast<int>(letters_.size());
  const auto code = [this](int i) { return letters_[i].style.code; };
  const auto nearest = [&](int i, int step) {
    while (i >= 0 && i < count && letters_[i].isBlank && letters_[i].breakAfter != Break::Forced) i += step;
    return i >= 0 && i < count ? code(i) : U'\n';
  };
  const auto lower = [](Break& gap, Break to) { gap = std::min(gap, to); };
  // Chinese and Japanese part words with no spaces, so a short text in them keeps its spaces too before it wraps.
  const bool breaksLikeHan = style_.language.starts_with("ja") || style_.language.starts_with("zh");
  for (int paragraph = 0; paragraph < count;) {
    int end = paragraph;
    while (end < count && letters_[end].breakAfter != Break::Forced) ++end;
    const bool isPhrase = std::none_of(letters_.begin() + paragraph, letters_.begin() + std::min(end + 1, count),
                                       [](const Letter& letter) { return LineRules::EndsSentence(letter.style.code); });
    const bool isShort = isPhrase && CharactersIn(paragraph, end) <= kShortText;
    for (int i = paragraph; i + 1 < std::min(end + 1, count); ++i) {
      Break& gap = letters_[i].breakAfter;
      if (gap == Break::Forced) continue;
      if (!LineRules::MayStartLine(code(i + 1), style_.language) || !LineRules::MayEndLine(code(i)) ||
          nearest(i, -1) == U'/' || nearest(i + 1, 1) == U'/') {
        gap = Break::Forbidden;
      } else if (code(i) == LineRules::kBreakMark) {
        // Where the text says a word may break, it breaks as readily as between two characters.
        if (isShort) lower(gap, Break::InShortText);
      } else if (LineRules::IsKatakana(code(i)) && LineRules::IsKatakana(code(i + 1))) {
        lower(gap, Break::InKatakana);
      } else if (isShort &&
                 (breaksLikeHan || (LineRules::IsHanOrKana(code(i)) && LineRules::IsHanOrKana(code(i + 1))))) {
        lower(gap, LineRules::CountsAsCharacter(code(i)) ? Break::InShortText : Break::InShortTextAfterMark);
      }
      // Not where a comma parts the thousands of a number, where no line may end.
      letters_[i].endsPhrase = isPhrase && gap >= Break::InShortText &&
                               (code(i) == LineRules::kBreakMark || LineRules::EndsPhrase(nearest(i, -1)));
    }
    paragraph = end + 1;
  }
}

bool TextLayout::IsWrapAt(int lineBegin) const {
  return lineBegin > 0 && letters_[lineBegin - 1].breakAfter != Break::Forced;
}

int TextLayout::CharactersIn(int begin, int end) const {
  return static_cast<int>(std::count_if(letters_.begin() + begin, letters_.begin() + end, [](const Letter& letter) {
    return LineRules::CountsAsCharacter(letter.style.code);
  }));
}

float TextLayout::WidthOf(int begin, int end) const {
  while (end > begin && letters_[end - 1].isBlank) --end;
  float width = 0;
  for (int i = begin; i < end; ++i) width += letters_[i].advance;
  return width;
}

TextLayout::Fitted TextLayout::FitTo(const TextBox& box) const {
  const float largest = std::max(std::min(style_.size, box.largestSize), std::min(style_.size, box.smallestSize));
  // The larger sizes that fit the box, though they break a word.
  std::vector<Fitted> brokenFits;
  for (float size = largest;; size = std::max(size - kShrinkStep, box.smallestSize)) {
    Fitted fitted = Wrap(box.maxLines == 1 ? TextBox::kEndless : box.width, size / style_.size);
    const bool fits = fitted.size.x <= box.width + kFitSlack && LinesThatFit(fitted, box) == std::ssize(fitted.lines);
    if (fits && !fitted.splitsWord) return fitted;
    if (size <= box.smallestSize) {
      if (!fits) CutShort(fitted, box);
      // Shrinking spared it no break. Where it breaks only at the places that it marks, it breaks there at the
      // largest size that takes no more lines.
      if (fits && BreaksOnlyAtPhrases(fitted)) {
        for (Fitted& larger : brokenFits) {
          if (larger.lines.size() == fitted.lines.size() && BreaksOnlyAtPhrases(larger)) return std::move(larger);
        }
      }
      return fitted;
    }
    if (fits) brokenFits.push_back(std::move(fitted));
  }
}

bool TextLayout::BreaksOnlyAtPhrases(const Fitted& fitted) const {
  return std::ranges::all_of(fitted.lines, [&](const Line& line) {
    return !IsWrapAt(line.begin) || (letters_[line.begin - 1].endsPhrase && CharactersIn(line.begin, line.end) > 1);
  });
}

TextLayout::Fitted TextLayout::Wrap(float width, float shrink) const {
  Fitted fitted;
  fitted.shrink = shrink;
  const float room = (width + kFitSlack) / shrink;
  const int count = static_cast<int>(letters_.size());
  for (int begin = 0; begin < count;) {
    int end = begin;
    while (end < count && letters_[end].breakAfter != Break::Forced) ++end;
    end = std::min(end + 1, count);
    bool splitsWord = false;
    std::vector<int> ends = BreakParagraph(begin, end, room, false, splitsWord);
    const bool holdsPhrases = std::any_of(letters_.begin() + begin, letters_.begin() + end - 1,
                                          [](const Letter& letter) { return letter.endsPhrase; });
    if (ends.size() > 1 && holdsPhrases) {
      bool splitsWordAtPhrases = false;
      std::vector<int> atPhrases = BreakParagraph(begin, end, room, true, splitsWordAtPhrases);
      if (atPhrases.size() <= ends.size() && splitsWordAtPhrases <= splitsWord) {
        ends = std::move(atPhrases);
        splitsWord = splitsWordAtPhrases;
      }
    }
    fitted.splitsWord |= splitsWord;
    for (const int lineEnd : ends) {
      AddLine(fitted, begin, lineEnd);
      begin = lineEnd;
    }
  }
  // A line of one character that wrapping made reads as a word broken apart.
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    const bool wrapsBefore = i > 0 && IsWrapAt(fitted.lines[i].begin);
    const bool wrapsAfter = i + 1 < fitted.lines.size() && IsWrapAt(fitted.lines[i + 1].begin);
    fitted.splitsWord |= (wrapsBefore || wrapsAfter) && CharactersIn(fitted.lines[i].begin, fitted.lines[i].end) == 1;
  }
  return fitted;
}

std::vector<int> TextLayout::BreakParagraph(int begin, int end, float room, bool atPhrases, bool& splitsWord) const {
  std::vector<int> ends;
  while (begin < end) {
    int stop = begin;
    // Where the line could end last, for each kind of gap, and at the end of a phrase.
    std::array<int, static_cast<std::size_t>(Break::Forced)> lastGaps;
    lastGaps.fill(begin);
    int lastPhrase = begin;
    Break phraseGap = Break::Forbidden;
    for (float used = 0; stop < end;) {
      const Letter& letter = letters_[stop];
      used += letter.advance;
      if (used > room && !letter.isBlank && stop > begin) {
        Break kind = Break::Allowed;
        while (kind > Break::Forbidden && lastGaps[static_cast<std::size_t>(kind)] == begin) {
          kind = static_cast<Break>(static_cast<int>(kind) - 1);
        }
        if (kind > Break::Forbidden) {
          const bool endsPhrase = atPhrases && lastPhrase > begin && phraseGap >= kind;
          stop = KeepCompany(begin, endsPhrase ? lastPhrase : lastGaps[static_cast<std::size_t>(kind)], kind, room);
        }
        splitsWord |= kind != Break::Allowed;
        break;
      }
      ++stop;
      if (letter.breakAfter == Break::Forced) break;
      lastGaps[static_cast<std::size_t>(letter.breakAfter)] = stop;
      if (letter.endsPhrase) {
        lastPhrase = stop;
        phraseGap = letter.breakAfter;
      }
    }
    ends.push_back(stop);
    begin = stop;
  }
  return ends;
}

int TextLayout::KeepCompany(int begin, int end, Break kind, float room) const {
  int paragraphEnd = end;
  int characters = 0;
  while (paragraphEnd < std::ssize(letters_) && letters_[paragraphEnd].breakAfter != Break::Forced && characters < 2) {
    characters += LineRules::CountsAsCharacter(letters_[paragraphEnd++].style.code);
  }
  if (characters != 1 || WidthOf(end, paragraphEnd) > room) return end;
  // The last line would hold a single character: an earlier gap as good gives it company.
  for (int gap = end - 1; gap > begin; --gap) {
    if (letters_[gap - 1].breakAfter >= kind && CharactersIn(begin, gap) > 1 && WidthOf(gap, paragraphEnd) <= room) {
      return gap;
    }
  }
  return end;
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
