#include "frame/tinted_text.h"

#include "engine/core/strings.h"

namespace qm {

std::string Tinted(std::string_view color, std::string_view text) {
  return Concat("<color=", color, ">", text, "</color>");
}

}  // namespace qm
