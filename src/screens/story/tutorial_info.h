#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"

namespace qm {

class RecordReader;

/// A short illustrated explanation, shown the first time the player gets somewhere.
struct TutorialInfo {
  static constexpr std::string_view kKind = "tutorial";

  std::string tutorialID;
  std::string tutorialTitle;
  std::vector<Sprite> tutorialScreens;
  std::string tutorialDescription;
  /// Its picture in the help index, which should fill its frame. Without one the index shows its last picture.
  Sprite tutorialIcon;

  void Read(RecordReader& in);

  std::string GetTitle() const;
  std::string GetDescription() const;
  Sprite GetIcon() const;
};

}  // namespace qm
