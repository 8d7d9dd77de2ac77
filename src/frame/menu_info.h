#pragma once

#include <string>
#include <string_view>

namespace qm {

class RecordReader;

/// What goes with one menu id: where Back leads, what plays and shows behind it, and whether the game may be saved.
struct MenuInfo {
  static constexpr std::string_view kKind = "menu";

  std::string menuID;
  std::string menuSettingID = "normal";
  /// Empty keeps the music that is playing.
  std::string menuSongID;
  const MenuInfo* backMenu = nullptr;
  /// Shows the currency panel and the overview panel.
  bool viewCurrencyAmount = false;
  bool turnOffMenuBackground = false;
  bool playMenuTransition = true;
  bool canSaveInMenu = false;
  bool indoorTownLocation = false;
  bool outdoorTownLocation = false;

  void Read(RecordReader& in);
};

}  // namespace qm
