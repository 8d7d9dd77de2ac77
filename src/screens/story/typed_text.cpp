#include "screens/story/typed_text.h"

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/render/text/rich_text.h"

namespace qm {
namespace {

/// The two decimal digits are read as hexadecimal ones, so a letter jumps to full strength as it finishes.
std::string AlphaTag(float alpha) {
  return Concat("<alpha=#", FormatNumber(std::clamp(alpha, 0.0f, 99.0f), "00"), ">");
}

/// The whole tag or the one character that the text starts with.
std::string_view FirstPieceOf(std::string_view text) {
  if (const size_t close = text.front() == '<' ? text.find('>') : text.npos; close != text.npos) {
    const std::string_view tag = text.substr(0, close + 1);
    if (CountVisibleCharacters(tag) <= 1) return tag;
  }
  return Utf8::Prefix(text, 1);
}

}  // namespace

std::string TypedText(std::string_view page, int letter, float alpha, float nextAlpha) {
  const float alphas[] = {alpha, nextAlpha, 0};
  std::string typed;
  int place = -letter;
  while (!page.empty() && place < std::ssize(alphas)) {
    const std::string_view piece = FirstPieceOf(page);
    if (piece.front() != '<' || CountVisibleCharacters(piece) > 0) {
      if (place >= 0) typed += AlphaTag(alphas[place]);
      ++place;
    }
    typed += piece;
    page.remove_prefix(piece.size());
  }
  // A page that ends before the invisible rest begins still closes with the tag that would hide it.
  if (place > 0 && place < std::ssize(alphas)) typed += AlphaTag(0);
  return typed.append(page);
}

}  // namespace qm
