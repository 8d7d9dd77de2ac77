#pragma once

#include <string>
#include <string_view>

#include "characters/definitions/starting_kit.h"
#include "engine/core/sprite.h"

namespace qm {

/// A starting title, as character creation shows it.
struct TitleInfo : StartingKit {
  static constexpr std::string_view kKind = "title";

  void Read(RecordReader& in);

  std::string displayName;  ///< a text key, as is the description
  std::string description;
  Sprite icon;
  int startingCurrency = 0;
};

}  // namespace qm
