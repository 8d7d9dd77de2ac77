#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "save/save_file_names.h"
#include "save/xml_record.h"

namespace pugi {
class xml_document;
}

namespace qm {

/// Carries the open game, the options and the language to and from the player's data folder.
///
/// Each slot has a file and a backup that is one save older. Whatever goes wrong during a write, one of the two still
/// holds a whole game, and a file that would not load never takes the place of the backup.
class SaveManager : public Singleton<SaveManager> {
 public:
  using Document = std::unique_ptr<pugi::xml_document>;
  enum class LoadedFrom { SlotFile, Backup };

  static constexpr float kAutosaveSeconds = 300;

  void Bind(Binder& bind) override;
  void OnFrame() override;

  // File names.
  std::string GetSaveFile() const { return GetSpecificSaveFile(currentSaveFileNumber); }
  std::string GetSpecificSaveFile(int saveFileNumber) const {
    return SaveFileNames::Slot(saveFileNumber, versionNumber);
  }
  std::string GetOptionsSaveFile() const { return SaveFileNames::Options(versionNumber); }
  std::string GetLanguageSaveFile() const { return SaveFileNames::Language(versionNumber); }
  static std::string GetBackupSaveFile(std::string_view saveFileName) { return SaveFileNames::Backup(saveFileName); }
  /// The files of a slot that could not be read and were kept when the slot was saved again, oldest first.
  static std::vector<std::string> GetSetAsideFiles(std::string_view saveFileName);
  static std::string GetFullPath(std::string_view fileName);

  // Slots.
  void SetSaveFileNumber(int newNumber) { currentSaveFileNumber = newNumber; }
  /// Whether the slot has a file or a backup, readable or not.
  bool HasSaveFile(int saveFileNumber) const;
  /// False with no game open, on a screen that forbids saving, and while an expedition is half resolved.
  bool CanSaveNow() const;
  /// Whether the game was written. A failed write raises `saveFailed`; a refusal does not.
  bool SaveGame();
  /// Saves when autosave is on: as the window closes, and as a party sets out, since nothing can be saved during the
  /// run, so that a close mid-run loses only the run.
  void SaveIfAutosaving();
  /// Opens the current slot's game, from its backup if need be. Throws, with no game left open, when neither loads.
  LoadedFrom LoadGame();
  void DeleteSave(int saveFileNumber);
  /// The document of a slot's file, else of its backup, else null.
  static Document GetLoadDataDoc(std::string_view saveFileName);
  /// The document of that one file. Throws when there is none.
  static Document GetLoadDataDocNow(std::string_view saveFileName);
  static std::string GetFileData(std::string_view saveFileName);

  // The document (save_document.cpp).
  /// Stamps the open game with the time and writes it out.
  std::string GetSaveData() const;
  /// Throws when the text is empty or not XML.
  static Document ParseDocument(std::string_view text);
  /// Replaces the open game with the document's. Throws, with no game left open, when the document is damaged.
  void LoadData(const pugi::xml_document* doc) const;
  void OnPostLoad() const;
  /// Tries the text without disturbing the open game.
  bool WouldLoad(std::string_view text) const;
  /// A document that an older build wrote under this build's file names, which the title does not offer to open.
  bool IsOfAnOlderVersion(XmlElement root) const;

  // Clipboard.
  /// Copies the game that the slot would load, as last saved. Throws, with the clipboard unchanged, when it has none.
  std::string ExportToClipboard(std::string_view saveFileName) const;
  /// Makes the clipboard's game the slot's, as a save would. False, with the slot unchanged, when the text is not a
  /// game that loads or the write fails.
  bool ImportFromClipboard(int saveFileNumber);
  void ButtonExport() { ExportToClipboard(GetSpecificSaveFile(1)); }
  static std::string GetClipboard();
  static void SetClipboard(std::string_view value);

  // Options and language (save_manager_options.cpp). A failed write gives false and raises `saveFailed`.
  bool SaveOptions();
  /// Reads the options file, else its backup, else keeps the defaults, and puts the options into effect.
  void LoadOptions();
  /// Throws when the file is missing or damaged, before any option has changed.
  static void LoadOptionsNow(std::string_view saveFileName);
  bool SaveLanguage();
  /// False when no language is saved, or the file names none that the game has.
  bool LoadLanguage() const;

  /// Part of every file name.
  int versionNumber = SaveFileNames::kVersionNumber;
  /// Stamped on documents and options, so that those of older builds can be brought up to date.
  int internalVersionNumber = 200;
  /// From 1; 0 until the player picks a slot.
  int currentSaveFileNumber = 0;
  float autoSaveTimer = 0;

  /// The game is safely on disk: time to show the save indicator.
  Signal<> saved;
  /// A file could not be written, as on a full disk. The player must be told.
  Signal<> saveFailed;
  /// For the frame counter, the cursor and the dungeon camera to take up their options.
  Signal<> optionsLoaded;

 private:
  static bool IsAutosaving();
  void WriteSlot(const std::string& saveFileName, std::string text);
  /// Moves a slot file that would not load out of the way of a new save, and gives the name it now has; none when the
  /// file loads or is missing.
  std::string SetAsideUnloadable(const std::string& saveFileName) const;
  /// Tries the file's game unless the file is as it was when it last loaded or was written.
  bool HoldsGameThatLoads(std::string_view saveFileName) const;
  /// Reports the failure and gives false.
  bool WriteFailed(const std::exception& error) const;
  void UpgradeOptions() const;

  /// A hash of the text of each file that loaded or was written since the game started, by file name.
  std::map<std::string, std::size_t, std::less<>> loading_files_;
};

}  // namespace qm
