#pragma once

#include <string_view>

namespace qm {

/// Where a language lets its lines break, beyond what spaces and the kinds of characters already say. The language is
/// a tag such as "ja", "zh-Hans" or "pt-BR".
namespace LineRules {

/// The zero-width space, with which a text marks where a long word may break.
inline constexpr char32_t kBreakMark = 0x200B;

/// No line may start with it: closing punctuation in every language; in Japanese also small kana, the long vowel
/// mark and the marks that repeat the character before them.
bool MayStartLine(char32_t code, std::string_view language);
/// No line may end with opening punctuation.
bool MayEndLine(char32_t code);

/// Katakana, with the long vowel mark and the small letters; the middle dot that parts two words is not.
bool IsKatakana(char32_t code);
/// Han, kana and the full-width forms: the scripts that break between any two characters.
bool IsHanOrKana(char32_t code);
/// What a reader counts as a character of a line: neither blank nor punctuation.
bool CountsAsCharacter(char32_t code);
/// It ends a sentence: a full stop, a question or an exclamation mark.
bool EndsSentence(char32_t code);
/// It ends a phrase within a sentence or a name, where a line breaks best: a comma or a semicolon.
bool EndsPhrase(char32_t code);

}  // namespace LineRules
}  // namespace qm
