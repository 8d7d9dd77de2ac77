#pragma once

#include <charconv>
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

/// Which of the slot's kept files `fileName` is; 0 when it is none of them.
inline int SetAsideCopy(std::string_view slotFileName, std::string_view fileName) {
  const std::string first = SetAside(slotFileName, 1);
  if (fileName == first) return 1;
  const std::string_view stem = std::string_view(first).substr(0, first.size() - kExtension.size());
  if (!fileName.starts_with(stem) || !fileName.ends_with(kExtension)) return 0;
  const std::string_view digits = fileName.substr(stem.size(), fileName.size() - stem.size() - kExtension.size());
  int copy = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), copy);
  if (error != std::errc() || end != digits.data() + digits.size() || copy < 2) return 0;
  return SetAside(slotFileName, copy) == fileName ? copy : 0;
}

}  // namespace qm::SaveFileNames
