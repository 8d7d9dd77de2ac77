#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "frame/singleton.h"
#include "save/document_limits.h"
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
  /// What the player is told when a file could not be written, or a save was refused.
  enum class SaveFailure {
    /// The game's file could not be written, as on a full disk.
    WriteFailed,
    /// The game as it stands would not open again, so it was not written.
    WouldNotLoad,
    /// The game has grown larger than a save can hold.
    TooLarge,
    /// The options, the language or the controls could not be written.
    SettingsWriteFailed,
  };
  enum class ImportResult { Imported, NotAGame, OlderVersion, BeyondTheGame, TooLarge, UnknownEncoding, WriteFailed };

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
  /// Whether the game was written. A game that would not open again is not, and neither that nor a failed write
  /// passes unreported: both raise `saveFailed`. Where saving is not allowed now, nothing is raised.
  bool SaveGame();
  /// Saves when autosave is on: as the window closes, and as a party sets out, since nothing can be saved during the
  /// run, so that a close mid-run loses only the run.
  void SaveIfAutosaving();
  /// Opens the current slot's game, from its backup if need be. Throws, with no game left open, when neither loads.
  LoadedFrom LoadGame();
  void DeleteSave(int saveFileNumber);
  /// The document of the file that opening the slot would open: its own file, else its backup, else null.
  Document GetLoadDataDoc(std::string_view saveFileName) const;
  /// The document of that one file. Throws when there is none.
  static Document GetLoadDataDocNow(std::string_view saveFileName);
  static std::string GetFileData(std::string_view saveFileName);
  /// Whether the file holds a game that opening it would open. Each text is tried once, and its verdict kept, so that
  /// the title, the load, the export and the save all agree on which file a slot opens.
  bool HoldsGameThatLoads(std::string_view saveFileName) const;

  // The document (save_document.cpp).
  /// Stamps the open game with the time and writes it out.
  std::string GetSaveData() const;
  /// Throws when the text is empty or not XML. A text declared in ISO-8859-1 is read as such; one declared in any
  /// encoding but that and UTF-8 is refused.
  static Document ParseDocument(std::string_view text);
  /// The document of a slot's text, as a load of the slot takes it: no larger than a save holds, and of this version.
  /// Throws, as `RefusedGame` where the player can be told why.
  Document OpenDocument(std::string_view text) const;
  /// Replaces the open game with the document's. Throws, with no game left open, when the document is damaged or
  /// holds more than a document from `source` may.
  void LoadData(const pugi::xml_document* doc, DocumentLimits::Source source = DocumentLimits::Source::Slot) const;
  void OnPostLoad() const;
  /// Opens the text's game as opening a slot would, without disturbing the open game, and runs `withGame`, if given,
  /// while that game is the open one. Throws, with the open game as it was, when it would not open.
  void TryGame(std::string_view text, DocumentLimits::Source source = DocumentLimits::Source::Slot,
               const std::function<void()>& withGame = {}) const;
  /// The same, as a yes or no.
  bool WouldLoad(std::string_view text) const;
  /// A document that an older build wrote under this build's file names, which the title does not offer to open.
  bool IsOfAnOlderVersion(XmlElement root) const;

  // Clipboard.
  /// Copies the game that the slot would load, as last saved. Throws, with the clipboard unchanged, when it has none.
  std::string ExportToClipboard(std::string_view saveFileName) const;
  /// Makes the clipboard's game the slot's, as a save would. Anything but `Imported` leaves the slot unchanged: a text
  /// that is no game that loads, of an older version, beyond the game, or so large that the game, saved as it saves
  /// it, would have no room left to grow in play.
  ImportResult ImportFromClipboard(int saveFileNumber);
  void ButtonExport() { ExportToClipboard(GetSpecificSaveFile(1)); }
  static std::string GetClipboard();
  static void SetClipboard(std::string_view value);

  // Options and language (save_manager_options.cpp). A failed write gives false and raises `saveFailed` with
  // `SettingsWriteFailed`.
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
  /// The longest document that a slot's file may hold, and the largest that an imported game may be as the game saves
  /// it; the difference is the room that the game has to grow in play.
  std::size_t largestDocument = DocumentLimits::kLargestDocument;
  std::size_t largestImportedGame = DocumentLimits::kLargestImportedGame;
  /// From 1; 0 until the player picks a slot.
  int currentSaveFileNumber = 0;
  float autoSaveTimer = 0;

  /// The game is safely on disk: time to show the save indicator.
  Signal<> saved;
  /// A file could not be written, or the game was not saved because it would not open again. The player must be told.
  Signal<SaveFailure> saveFailed;
  /// For the frame counter, the cursor and the dungeon camera to take up their options.
  Signal<> optionsLoaded;

 private:
  static bool IsAutosaving();
  /// Writes a text that has been tried.
  void WriteSlot(const std::string& saveFileName, std::string text);
  /// Moves a slot file that would not load out of the way of a new save, and gives the name it now has; none when the
  /// file loads or is missing.
  std::string SetAsideUnloadable(const std::string& saveFileName) const;
  /// Reports the failure and gives false.
  bool WriteFailed(const std::exception& error, SaveFailure failure) const;
  void Remember(std::string_view saveFileName, std::string_view text, bool loads) const;
  void UpgradeOptions() const;

  struct Verdict {
    std::size_t text = 0;
    bool loads = false;
  };
  /// Whether the text of each file that was tried, loaded or written since the game started loads, with a hash of
  /// that text, by file name.
  mutable std::map<std::string, Verdict, std::less<>> verdicts_;
};

}  // namespace qm
