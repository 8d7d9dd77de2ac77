#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Text is UTF-8 everywhere; these count and cut it by characters. A malformed byte reads as one `kReplacement`.
namespace qm::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

/// The character that starts at byte `offset`, which moves past it. `offset` must lie inside the text.
char32_t Next(std::string_view text, std::size_t& offset);
void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

bool IsValid(std::string_view text);
std::size_t Length(std::string_view text);

/// The first `count` characters, or the whole text when it is shorter.
std::string_view Prefix(std::string_view text, std::size_t count);
std::string_view WithoutLast(std::string_view text);

/// Capitals for Latin letters, accented ones included; other scripts stay as they are.
std::string Uppercased(std::string_view text);

}  // namespace qm::Utf8
