#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace qm {

/// One character of a text, with what the tags around it ask for.
///
/// The tags are `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`, `<size=20>`, `<size=80%>`, `<alpha=#80>`, `<i>`
/// and `<b>`. A closing tag undoes the latest open tag of its own kind, so tags may be left open or closed out of
/// order. `<lt>` is a literal "<", and whatever is not a tag is shown as it stands.
struct StyledCharacter {
  char32_t code = 0;
  /// None: the label's own colour.
  std::optional<Color> color;
  float alpha = 1;
  /// In units; 0 is the label's own size.
  float size = 0;
  float sizeFactor = 1;
  bool bold = false;
  bool italic = false;
};

using ColorNames = std::function<std::optional<Color>(std::string_view name)>;

/// A colour name that `colorNames` does not know leaves the label's own colour.
std::vector<StyledCharacter> ParseRichText(std::string_view text, const ColorNames& colorNames = {});

/// Makes text that a player typed show exactly as typed.
std::string EscapeRichText(std::string_view text);

/// The text as it reads, without its tags.
std::string StripRichText(std::string_view text);

/// How many characters the text shows.
int CountVisibleCharacters(std::string_view text);

}  // namespace qm
