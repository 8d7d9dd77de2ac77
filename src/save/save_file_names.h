#pragma once

#include <string>
#include <string_view>

/// The names of the files that the game keeps in the player's data folder, and of the keys that both the start-up
/// scene and the main scene read. A new version number starts a fresh set of files.
namespace qm::SaveFileNames {

inline constexpr int kVersionNumber = 1;
inline constexpr std::string_view kExtension = ".es3";

inline constexpr std::string_view kDataKey = "data";
inline constexpr std::string_view kLanguageKey = "CurrentLanguage";
inline constexpr std::string_view kShowStartupLogosKey = "OptionShowStartupLogos";
inline constexpr std::string_view kFlipScreenKey = "OptionFlipScreen";

inline std::string Versioned(std::string stem, int versionNumber) {
  return stem.append("v").append(std::to_string(versionNumber)).append(kExtension);
}

inline std::string Slot(int slotNumber, int versionNumber) {
  return Versioned("SaveFile" + std::to_string(slotNumber), versionNumber);
}
inline std::string Options(int versionNumber) { return Versioned("SaveOptions", versionNumber); }
inline std::string Language(int versionNumber) { return Versioned("SaveLanguage", versionNumber); }

/// The copy of a slot or options file that is one save older.
inline std::string Backup(std::string_view fileName) {
  if (fileName.ends_with(kExtension)) fileName.remove_suffix(kExtension.size());
  return std::string(fileName).append("_bak").append(kExtension);
}

/// Where a slot's file that could not be read is kept when a newer save takes its place: the `copy`th such file of
/// the slot, from 1.
inline std::string SetAside(std::string_view slotFileName, int copy) {
  if (slotFileName.ends_with(kExtension)) slotFileName.remove_suffix(kExtension.size());
  std::string name = std::string(slotFileName).append("_unreadable");
  if (copy > 1) name.append(std::to_string(copy));
  return name.append(kExtension);
}

}  // namespace qm::SaveFileNames
