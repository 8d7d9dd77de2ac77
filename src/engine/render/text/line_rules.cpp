/*
 * Classifies single code points for line breaking and character counting, by searching short sets
 * and comparing ranges. No function keeps state or looks at neighbouring characters, so combining
 * the answers for a break is up to the caller. `IsPunctuation` shares the closing and opening sets
 * with the line rules, so a mark added there also stops counting as a character.
 */
#include "engine/render/text/line_rules.h"

#include <string>

namespace qm::LineRules {
namespace {

constexpr std::u32string_view kClosing = U")]},.:;!?’”»›、。，．：；！？）］｝〕〉》」』】〙〗〟｠｡｣､‼⁇⁈⁉…‥・･·゠〜～";
constexpr std::u32string_view kOpening = U"([{“‘«‹（［｛〔〈《「『【〘〖〝｟｢";
/// Small kana, the long vowel mark and the marks that repeat the character before them.
constexpr std::u32string_view kJapaneseFollowers =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯーｰ々〻ゝゞヽヾ";
// These marks and the phrase ends below are also in `kClosing`, so none of them may start a line.
// Only the code is seen: the point in "3.5" counts as a sentence end too.
constexpr std::u32string_view kSentenceEnds = U".!?。！？｡‼⁇⁈⁉";
constexpr std::u32string_view kPhraseEnds = U",;，、；､";

bool Holds(std::u32string_view set, char32_t code) { return set.find(code) != set.npos; }
bool IsWithin(char32_t code, char32_t first, char32_t last) { return code >= first && code <= last; }

// In ASCII this takes in all visible signs but letters and digits, "$" and "+" included.
bool IsPunctuation(char32_t code) {
  if (code < 0x80)
    return (code > U' ' && code < U'0') || (code > U'9' && code < U'A') || (code > U'Z' && code < U'a') ||
           (code > U'z' && code < 0x7F);
  if (Holds(kClosing, code) || Holds(kOpening, code)) return true;
  // The marks of Han type, all but the repeating marks and the closing mark 〆 and the zero 〇.
  if (IsWithin(code, 0x3001, 0x303F)) return !IsWithin(code, 0x3005, 0x3007) && code != 0x303B;
  // The gaps between the full-width ranges leave out digits and letters, and the last range stops
  // just before the half-width katakana at 0xFF66.
  return IsWithin(code, 0x2010, 0x2027) || IsWithin(code, 0xFF01, 0xFF0F) || IsWithin(code, 0xFF1A, 0xFF20) ||
         IsWithin(code, 0xFF3B, 0xFF40) || IsWithin(code, 0xFF5B, 0xFF65);
}

}  // namespace

bool MayStartLine(char32_t code, std::string_view language) {
  // Matches by prefix, so "ja-JP" gets the Japanese rules too. The comparison is case-sensitive.
  return !Holds(kClosing, code) && !(language.starts_with("ja") && Holds(kJapaneseFollowers, code));
}

bool MayEndLine(char32_t code) { return !Holds(kOpening, code); }

bool IsKatakana(char32_t code) {
  // The gap at 0x30FB is the middle dot.
  return IsWithin(code, 0x30A1, 0x30FA) || IsWithin(code, 0x30FC, 0x30FF) || IsWithin(code, 0x31F0, 0x31FF) ||
         IsWithin(code, 0xFF66, 0xFF9F);
}

bool IsHanOrKana(char32_t code) {
  // The ranges hold punctuation as well, such as 、 and 「, so a break beside a true answer still
  // depends on `MayStartLine` and `MayEndLine`.
  return IsWithin(code, 0x2E80, 0x2FFF) || IsWithin(code, 0x3000, 0x31FF) || IsWithin(code, 0x3400, 0x4DBF) ||
         IsWithin(code, 0x4E00, 0x9FFF) || IsWithin(code, 0xF900, 0xFAFF) || IsWithin(code, 0xFE30, 0xFE4F) ||
         IsWithin(code, 0xFF00, 0xFFEF) || IsWithin(code, 0x20000, 0x3FFFF);
}

bool CountsAsCharacter(char32_t code) {
  // Covers control characters, line feeds among them, and the zero-width marks, so a break mark
  // within a word adds nothing to the count.
  const bool isBlank = code <= U' ' || code == 0x3000 || IsWithin(code, 0x200B, 0x200D) || code == 0x2060 ||
                       code == 0xFEFF || code == 0xA0;
  return !isBlank && !IsPunctuation(code);
}

bool EndsSentence(char32_t code) { return Holds(kSentenceEnds, code); }

bool EndsPhrase(char32_t code) { return Holds(kPhraseEnds, code); }

}  // namespace qm::LineRules
