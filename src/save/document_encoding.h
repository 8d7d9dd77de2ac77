#pragma once

#include <string_view>

#include "engine/core/strings.h"

/// The encoding that a save document's XML declaration names. The game writes UTF-8 and no declaration; a document
/// written elsewhere may declare ISO-8859-1, which is read as declared, or anything else, which is refused.
namespace qm::DocumentEncoding {

enum Kind { Utf8, Latin1, Other };

inline bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

/// As written in the declaration; empty when there is none, or it names no encoding.
inline std::string_view DeclaredName(std::string_view text) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  if (!text.starts_with("<?xml") || text.size() < 6 || !IsXmlSpace(text[5])) return {};
  const std::size_t end = text.find("?>");
  if (end == std::string_view::npos) return {};
  std::string_view declaration = text.substr(0, end);
  for (std::size_t at = declaration.find("encoding"); at != std::string_view::npos;
       at = declaration.find("encoding", at + 1)) {
    if (!IsXmlSpace(declaration[at - 1])) continue;
    std::string_view rest = Trimmed(declaration.substr(at + 8));
    if (!rest.starts_with('=')) continue;
    rest = Trimmed(rest.substr(1));
    if (rest.empty() || (rest.front() != '"' && rest.front() != '\'')) continue;
    const std::size_t close = rest.find(rest.front(), 1);
    if (close != std::string_view::npos) return rest.substr(1, close - 1);
  }
  return {};
}

inline Kind Of(std::string_view text) {
  const std::string_view name = DeclaredName(text);
  if (name.empty()) return Utf8;
  for (const std::string_view utf8 : {"UTF-8", "UTF8"}) {
    if (EqualsIgnoringCase(name, utf8)) return Utf8;
  }
  // US-ASCII is a part of both; its bytes above 127, which it has not, are taken as ISO-8859-1's.
  for (const std::string_view latin1 :
       {"ISO-8859-1", "ISO8859-1", "ISO_8859-1", "Latin1", "Latin-1", "L1", "US-ASCII", "ASCII"}) {
    if (EqualsIgnoringCase(name, latin1)) return Latin1;
  }
  return Other;
}

}  // namespace qm::DocumentEncoding
