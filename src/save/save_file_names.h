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
/// the slot, from 1. `copy` is a decimal number of any length, without leading zeros.
inline std::string SetAside(std::string_view slotFileName, std::string_view copy) {
  if (slotFileName.ends_with(kExtension)) slotFileName.remove_suffix(kExtension.size());
  std::string name = std::string(slotFileName).append("_unreadable");
  if (copy != "1") name.append(copy);
  return name.append(kExtension);
}

/// Which of the slot's kept files `fileName` is, as its decimal number; empty when it is none of them. The numbers
/// have no upper end, so that the next one is always past the newest, and none is ever given twice.
inline std::string SetAsideCopy(std::string_view slotFileName, std::string_view fileName) {
  const std::string first = SetAside(slotFileName, "1");
  if (fileName == first) return "1";
  const std::string_view stem = std::string_view(first).substr(0, first.size() - kExtension.size());
  if (!fileName.starts_with(stem) || !fileName.ends_with(kExtension)) return {};
  const std::string_view digits = fileName.substr(stem.size(), fileName.size() - stem.size() - kExtension.size());
  if (digits.empty() || digits.front() == '0' || digits.find_first_not_of("0123456789") != std::string_view::npos) {
    return {};
  }
  return digits == "1" ? std::string() : std::string(digits);
}

/// Whether kept copy `a` is older than `b`.
inline bool IsOlderCopy(std::string_view a, std::string_view b) {
  return a.size() != b.size() ? a.size() < b.size() : a < b;
}

/// The number after `copy`, in decimal, however long that makes it.
inline std::string NextCopy(std::string copy) {
  for (auto digit = copy.rbegin(); digit != copy.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return copy;
    }
    *digit = '0';
  }
  return copy.insert(0, 1, '1');
}

}  // namespace qm::SaveFileNames
