#pragma once

#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/text/font_library.h"
#include "engine/render/text/rich_text.h"

namespace qm {

struct TextStyle {
  Typeface typeface = Typeface::Body;
  float size = 15;
  bool italic = false;
  /// The height of a line, as a multiple of its largest type size.
  float lineHeight = 1.25f;
  /// Multiplies the sizes that `<size>` tags give in units.
  float tagScale = 1;
  HanForm hanForm = HanForm::Japanese;
  /// The language of the text, as a tag such as "ja" or "zh-Hans": where its lines may break.
  std::string_view language = "en";
  /// Chinese and Japanese set the punctuation they share with Latin type, such as ellipses, dashes and quotation
  /// marks, full-width in the Han font.
  bool hanPunctuation = false;
};

/// The room that a text has, in units.
struct TextBox {
  static constexpr float kEndless = std::numeric_limits<float>::infinity();

  float width = kEndless;
  float height = kEndless;
  /// 0 is no limit. With 1 only a line feed in the text starts a new line.
  int maxLines = 0;
  /// The type shrinks as far as this to fit.
  float smallestSize = kEndless;
  /// The type is set no larger than this, so that texts which must look alike can share one size.
  float largestSize = kEndless;

  bool operator==(const TextBox&) const = default;
};

/// A text turned into glyphs and broken into lines. Shaping is done once; fitting it to another box is cheap.
class TextLayout {
 public:
  /// How good a place to end a line the gap after a letter is, from worst to best. A line ends at the best gap
  /// that it has; one below `Allowed` breaks a word, which the type shrinks to avoid.
  enum class Break : std::uint8_t {
    /// The rules of the script forbid it, or it would split a counter such as "3 / 10".
    Forbidden,
    /// Within a word: only to split one that is too long for its line.
    InWord,
    /// Within a katakana word, which reads as broken apart.
    InKatakana,
    /// Between two characters of a short text, such as a name or a title: it shrinks before it wraps.
    InShortText,
    /// As `InShortText`, but after a punctuation mark, where a short text breaks best.
    InShortTextAfterMark,
    Allowed,
    Forced,
  };

  struct Letter {
    StyledCharacter style;
    FontLibrary::Glyph glyph;
    /// Both in units, before any shrinking.
    float size = 0;
    float advance = 0;
    bool isBlank = false;
    Break breakAfter = Break::InWord;
    /// In a paragraph that holds no sentence, such as a name, a title or a button: the gap after it ends a phrase,
    /// after a comma or a like mark or at a break mark. A line ends there rather than at a gap as good further on,
    /// wherever that costs the paragraph no more lines.
    bool endsPhrase = false;
  };

  /// Measures are in units, after shrinking.
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
    float top = 0;
    float height = 0;
    float baseline = 0;
    /// It ends in an ellipsis because the rest did not fit.
    bool isCut = false;
  };

  void Shape(std::span<const StyledCharacter> characters, const TextStyle& style, FontLibrary& fonts);

  /// Wraps the text, shrinks it if it is still too large, and as a last resort cuts it short.
  void Fit(const TextBox& box);
  /// The size that `Fit` would give.
  Vec2 Measure(const TextBox& box) const;

  const std::vector<Letter>& Letters() const { return letters_; }
  const std::vector<Line>& Lines() const { return fitted_.lines; }
  const Letter& Ellipsis() const { return ellipsis_; }
  const TextStyle& Style() const { return style_; }
  /// Whether a line that starts at this letter was wrapped onto it, rather than started by a line feed.
  bool IsWrapAt(int lineBegin) const;
  Vec2 Size() const { return fitted_.size; }
  float Shrink() const { return fitted_.shrink; }
  bool Overflows() const { return fitted_.overflows; }

 private:
  struct Fitted {
    std::vector<Line> lines;
    Vec2 size{0};
    float shrink = 1;
    bool splitsWord = false;
    bool overflows = false;
  };

  void FindBreaks();
  void ApplyLineRules();
  int CharactersIn(int begin, int end) const;
  float WidthOf(int begin, int end) const;
  int KeepCompany(int begin, int end, Break kind, float room) const;
  Fitted FitTo(const TextBox& box) const;
  /// Every line that wrapping started begins after the end of a phrase, and holds more than one character.
  bool BreaksOnlyAtPhrases(const Fitted& fitted) const;
  Fitted Wrap(float width, float shrink) const;
  /// Where the lines of the paragraph from `begin` to `end` end, at a greedy pass or preferring the ends of phrases.
  std::vector<int> BreakParagraph(int begin, int end, float room, bool atPhrases, bool& splitsWord) const;
  void AddLine(Fitted& fitted, int begin, int end) const;
  int LinesThatFit(const Fitted& fitted, const TextBox& box) const;
  void CutShort(Fitted& fitted, const TextBox& box) const;

  TextStyle style_;
  std::vector<Letter> letters_;
  Letter ellipsis_;
  Fitted fitted_;
  std::optional<TextBox> fittedTo_;
};

}  // namespace qm
