/*
 * Decodes and encodes UTF-8 one character at a time. `Next` and `Append` do the work and the rest
 * loop over them, so all agree on what counts as one character.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace qm::Utf8 {
namespace {

// Surrogates, 0xD800 to 0xDFFF, belong to UTF-16 and are not characters.
bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

int EncodedSize(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4; }

}  // namespace

char32_t Next(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text.at(offset++));
  // The leading one bits of the first byte give the length: none for ASCII, one for a continuation
  // byte, which cannot start a character.
  const int size = std::countl_one(lead);
  if (size == 0) return lead;
  // `offset` has moved by one byte only, here and at the failures below, so reading resumes at the
  // very next byte.
  if (size == 1 || size > 4 || offset + size - 1 > text.size()) return kReplacement;
  // Keeps the payload bits: for C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 is 0xE9, "é".
  char32_t code = lead & (0x7F >> size);
  for (const char byte : text.substr(offset, size - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (byte & 0x3F);
  }
  // The size test rejects overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  if (!IsCharacter(code) || EncodedSize(code) != size) return kReplacement;
  offset += size - 1;
  return code;
}

void Append(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacement;
  const int size = EncodedSize(character);
  // The cast below keeps the low byte: 0xFF00 >> 2 ends in 0xC0, the mark of a two-byte lead.
  const int leadMark = size == 1 ? 0 : 0xFF00 >> size;
  text += static_cast<char>(leadMark | character >> 6 * (size - 1));
  for (int i = size - 2; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Decode(std::string_view text) {
  std::u32string characters;
  for (std::size_t offset = 0; offset < text.size();) characters += Next(text, offset);
  return characters;
}

std::string Encode(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) Append(text, character);
  return text;
}

// A malformed byte comes back as the three bytes of `kReplacement`, so the texts differ; a
// `kReplacement` really written in the text survives.
bool IsValid(std::string_view text) { return Encode(Decode(text)) == text; }

std::size_t Length(std::string_view text) {
  std::size_t length = 0;
  for (std::size_t offset = 0; offset < text.size(); ++length) Next(text, offset);
  return length;
}

std::string_view Prefix(std::string_view text, std::size_t count) {
  std::size_t offset = 0;
  for (; count > 0 && offset < text.size(); --count) Next(text, offset);
  return text.substr(0, offset);
}

// Without the test for empty text, `Length(text) - 1` would wrap round to a huge count.
std::string_view WithoutLast(std::string_view text) { return text.empty() ? text : Prefix(text, Length(text) - 1); }

std::string Uppercased(std::string_view text) {
  std::u32string characters = Decode(text);
  for (char32_t& letter : characters) {
    // Both ranges lie 32 above their capitals. "÷" sits among the accented letters and would turn
    // into "×".
    const bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    if (isSmall) letter -= U'a' - U'A';
  }
  return Encode(characters);
}

}  // namespace qm::Utf8
