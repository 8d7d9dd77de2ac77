/*
 * Moves the open game between memory, its slot file, that file's backup and the clipboard. A save
 * turns the game into text, opens that text on trial and only then writes it; a load takes the
 * slot's file and falls back to the backup. What is learned about a file stays in `verdicts_`,
 * with a hash of its text, so that an unchanged file need not be tried again. Saving and importing
 * turn exceptions into a signal or a result, while loading and exporting let them reach the
 * caller.
 */
#include "save/save_manager.h"

#include <algorithm>
#include <functional>
#include <pugixml.hpp>

#include "dungeons/expeditions/expedition_manager.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/scene/binder.h"
#include "engine/storage/save_store.h"
#include "frame/menu_info.h"
#include "frame/menu_manager.h"
#include "save/clipboard_text.h"
#include "save/refused_game.h"
#include "save/save_file.h"

namespace qm {
namespace {

bool RewardsAreHalfPaid() {
  return ExpeditionManager::Instance && ExpeditionManager::Instance->IsResolvingExpedition();
}

// The result of `std::hash` need only be stable within one run of the program. That is enough
// here, as the hashes are compared in memory and never saved.
std::size_t HashOf(std::string_view text) { return std::hash<std::string_view>()(text); }

}  // namespace

void SaveManager::Bind(Binder& bind) { bind.Handler("ButtonExport", &SaveManager::ButtonExport); }

bool SaveManager::IsAutosaving() {
  return MenuManager::Instance && MenuManager::Instance->inASaveFile && SaveFile::Instance->autosaveOption;
}

void SaveManager::SaveIfAutosaving() {
  if (IsAutosaving()) SaveGame();
}

void SaveManager::OnFrame() {
  if (!IsAutosaving()) return;
  autoSaveTimer += Time::UnscaledDelta();
  // The timer keeps counting while rewards are being paid, so an autosave that falls due then
  // happens on the first frame after, not a whole interval later.
  if (autoSaveTimer < kAutosaveSeconds || RewardsAreHalfPaid()) return;
  // Reset whatever the save returns: a refused or failed one is tried again after another 300
  // seconds, not on every frame.
  autoSaveTimer = 0;
  SaveGame();
}

std::string SaveManager::GetFullPath(std::string_view fileName) {
  return SaveStore::Current().FullPath(fileName).string();
}

bool SaveManager::HasSaveFile(int saveFileNumber) const {
  const std::string file = GetSpecificSaveFile(saveFileNumber);
  return SaveStore::Current().FileExists(file) || SaveStore::Current().FileExists(GetBackupSaveFile(file));
}

bool SaveManager::CanSaveNow() const {
  if (currentSaveFileNumber < 1 || SaveFile::Instance->characterRoster.empty()) return false;
  if (RewardsAreHalfPaid()) return false;
  const MenuInfo* menu = MenuManager::Instance ? MenuManager::Instance->currentMenu : nullptr;
  // With no menu open nothing forbids saving; otherwise the menu decides.
  return !menu || menu->canSaveInMenu;
}

bool SaveManager::SaveGame() {
  if (!CanSaveNow()) return false;
  std::string text;
  try {
    text = GetSaveData();
    // What the game could not open again is never written: it would take the place of a game that opens.
    TryGame(text);
  } catch (const std::exception& error) {
    Log::Warning("The game was not saved, since it would not open again: {}", error.what());
    saveFailed.Raise(RefusalOf(error) == Refusal::TooLarge ? SaveFailure::TooLarge : SaveFailure::WouldNotLoad);
    return false;
  }
  try {
    WriteSlot(GetSaveFile(), std::move(text));
  } catch (const std::exception& error) {
    return WriteFailed(error, SaveFailure::WriteFailed);
  }
  saved.Raise();
  return true;
}

void SaveManager::WriteSlot(const std::string& saveFileName, std::string text) {
  SaveStore& store = SaveStore::Current();
  // A file that would not load never becomes the backup, nor is it lost: it may hold a newer game that can be mended.
  const std::string setAside = SetAsideUnloadable(saveFileName);
  // Taken before the text is moved into the store, after which `text` no longer holds it.
  const std::size_t written = HashOf(text);
  try {
    store.Save(saveFileName, SaveFileNames::kDataKey, std::move(text));
    store.StoreCachedFile(saveFileName, GetBackupSaveFile(saveFileName));
  } catch (const Error&) {
    // A failed write would otherwise leave the slot without its own file, so the one set aside
    // gets its name back. If a file is there after all, it stays, and the older one remains under
    // its kept name.
    if (!setAside.empty() && !store.FileExists(saveFileName)) store.MoveFile(setAside, saveFileName);
    throw;
  }
  // Reached only when both store calls succeeded. The caller has already tried the text, so the
  // next question about this file needs no new trial.
  verdicts_[saveFileName] = {written, true};
}

std::string SaveManager::SetAsideUnloadable(const std::string& saveFileName) const {
  SaveStore& store = SaveStore::Current();
  // A file that exists is judged by whether its game loads; a missing one matters only if the
  // store has a damaged leftover of it.
  if (store.FileExists(saveFileName) ? HoldsGameThatLoads(saveFileName) : !store.HasDamagedLeftover(saveFileName))
    return {};
  const std::vector<std::string> kept = GetSetAsideFiles(saveFileName);
  // Past the newest kept file, so that the numbers still tell their age when the player has taken some away. The
  // numbers never wrap, and a move would replace whatever had the name, so no kept file is ever written over.
  std::string copy =
      kept.empty() ? "1" : SaveFileNames::NextCopy(SaveFileNames::SetAsideCopy(saveFileName, kept.back()));
  while (store.FileExists(SaveFileNames::SetAside(saveFileName, copy))) copy = SaveFileNames::NextCopy(copy);
  const std::string name = SaveFileNames::SetAside(saveFileName, copy);
  // If this throws, `WriteSlot` ends before it has written anything over the unreadable file.
  store.MoveFile(saveFileName, name);
  Log::Info("{} could not be read, and is kept as {}", saveFileName, name);
  return name;
}

std::vector<std::string> SaveManager::GetSetAsideFiles(std::string_view saveFileName) {
  std::vector<std::pair<std::string, std::string>> copies;
  for (std::string& name : SaveStore::Current().FileNames()) {
    // The number is worked out before the name is moved from. Files that are not kept copies of
    // this slot give an empty number and are passed over.
    std::string copy = SaveFileNames::SetAsideCopy(saveFileName, name);
    if (!copy.empty()) copies.emplace_back(std::move(copy), std::move(name));
  }
  // Shorter numbers sort first, and equal lengths by their digits: 2, 9, 10. Plain text order
  // would put 10 first, and `SetAsideUnloadable`, which counts on from the last entry, would then
  // go on from 9.
  std::ranges::sort(copies, SaveFileNames::IsOlderCopy,
                    [](const auto& copy) -> const std::string& { return copy.first; });
  std::vector<std::string> files;
  for (auto& [copy, name] : copies) files.push_back(std::move(name));
  return files;
}

bool SaveManager::WriteFailed(const std::exception& error, SaveFailure failure) const {
  Log::Warning("Could not save: {}", error.what());
  saveFailed.Raise(failure);
  return false;
}

void SaveManager::Remember(std::string_view saveFileName, std::string_view text, bool loads) const {
  verdicts_[std::string(saveFileName)] = {HashOf(text), loads};
}

SaveManager::LoadedFrom SaveManager::LoadGame() {
  const auto tryLoad = [this](const std::string& file) {
    std::string text;
    try {
      text = GetFileData(file);
      LoadData(OpenDocument(text).get());
      Remember(file, text, true);
      return true;
    } catch (const std::exception& error) {
      Log::Info("Could not load {}: {}", file, error.what());
      // The text is still empty when the read itself failed, and then there is nothing to judge.
      // Otherwise the file was read but its game refused, which is worth remembering.
      if (!text.empty()) Remember(file, text, false);
      return false;
    }
  };

  const std::string file = GetSaveFile();
  // `LoadData` leaves no game open when it throws, but a failed read or a refusal by
  // `OpenDocument` comes before it. Closing first keeps the promise that a failed load leaves no
  // game open.
  SaveFile::Instance->CloseGame();
  const bool slotFileLoads = tryLoad(file);
  // The backup is tried only after the slot's own file has failed.
  if (!slotFileLoads && !tryLoad(GetBackupSaveFile(file))) throw Error("Could not load because the doc was null.");
  SaveFile::Instance->UpdateExpeditionsAfterLoad();
  return slotFileLoads ? LoadedFrom::SlotFile : LoadedFrom::Backup;
}

void SaveManager::DeleteSave(int saveFileNumber) {
  // The backup goes first, so that a crash in between cannot bring an older game back in place of this one.
  const std::string file = GetSpecificSaveFile(saveFileNumber);
  SaveStore::Current().DeleteFile(GetBackupSaveFile(file));
  SaveStore::Current().DeleteFile(file);
  // Kept files are found by name alone, so it does not matter that the slot's own file is already
  // gone.
  for (const std::string& kept : GetSetAsideFiles(file)) SaveStore::Current().DeleteFile(kept);
  verdicts_.erase(file);
  verdicts_.erase(GetBackupSaveFile(file));
}

SaveManager::Document SaveManager::GetLoadDataDoc(std::string_view saveFileName) const {
  for (const std::string& file : {std::string(saveFileName), GetBackupSaveFile(saveFileName)}) {
    if (!HoldsGameThatLoads(file)) continue;
    try {
      // The verdict holds only a hash, so the file is read a second time here. If that read fails,
      // the loop goes on to the backup.
      return GetLoadDataDocNow(file);
    } catch (const Error& error) {
      Log::Info("Could not read {}: {}", file, error.what());
    }
  }
  return nullptr;
}

SaveManager::Document SaveManager::GetLoadDataDocNow(std::string_view saveFileName) {
  return ParseDocument(GetFileData(saveFileName));
}

std::string SaveManager::GetFileData(std::string_view saveFileName) {
  return SaveStore::Current().Load<std::string>(saveFileName, SaveFileNames::kDataKey);
}

bool SaveManager::HoldsGameThatLoads(std::string_view saveFileName) const {
  if (!SaveStore::Current().FileExists(saveFileName)) return false;
  std::string text;
  try {
    text = GetFileData(saveFileName);
  } catch (const Error& error) {
    Log::Info("Could not read {}: {}", saveFileName, error.what());
    return false;
  }
  const auto known = verdicts_.find(saveFileName);
  // A verdict counts only while the hash matches. Once a save has changed a file, the backup
  // included, the old verdict is passed over and the new text is tried.
  if (known != verdicts_.end() && known->second.text == HashOf(text)) return known->second.loads;
  const bool loads = WouldLoad(text);
  Remember(saveFileName, text, loads);
  return loads;
}

std::string SaveManager::ExportToClipboard(std::string_view saveFileName) const {
  for (const std::string& file : {std::string(saveFileName), GetBackupSaveFile(saveFileName)}) {
    if (!HoldsGameThatLoads(file)) continue;
    // Reading and compressing come before the clipboard is touched, so an exception from either
    // leaves its contents alone.
    std::string text = RunCompression(GetFileData(file));
    SetClipboard(text);
    return text;
  }
  throw Error("{} holds no game to export", saveFileName);
}

SaveManager::ImportResult SaveManager::ImportFromClipboard(int saveFileNumber) {
  using enum DocumentLimits::Source;
  std::string text;
  try {
    text = RunDecompression(GetClipboard());
    // Held to less than a slot's file, so that whatever the game adds in play still opens.
    std::string firstSave;
    // The callback runs while the imported game is the open one, so `GetSaveData` writes that game
    // and not the player's own.
    TryGame(text, Import, [this, &firstSave] { firstSave = GetSaveData(); });
    if (firstSave.size() > largestImportedGame) {
      // Thrown inside the `try` so that this refusal is turned into a result by the same switch as
      // the others.
      throw RefusedGame(Refusal::TooLarge, "saved as the game saves, it would be {} bytes, more than an import may be",
                        firstSave.size());
    }
    // What its first save writes must open as well: that is the game the player goes on with.
    TryGame(firstSave);
  } catch (const std::exception& error) {
    Log::Info("Could not import: {}", error.what());
    switch (RefusalOf(error)) {
      case Refusal::NotAGame:
        return ImportResult::NotAGame;
      case Refusal::OlderVersion:
        return ImportResult::OlderVersion;
      case Refusal::BeyondTheGame:
        return ImportResult::BeyondTheGame;
      case Refusal::TooLarge:
        return ImportResult::TooLarge;
      case Refusal::UnknownEncoding:
        return ImportResult::UnknownEncoding;
    }
    // The switch has no default, so compilers can warn when a new refusal is left out; this return
    // covers a value outside the named ones.
    return ImportResult::NotAGame;
  }
  try {
    // The slot receives the text as it was imported, not `firstSave`, which served only for the
    // checks.
    WriteSlot(GetSpecificSaveFile(saveFileNumber), std::move(text));
  } catch (const std::exception& error) {
    Log::Info("Could not import: {}", error.what());
    return ImportResult::WriteFailed;
  }
  return ImportResult::Imported;
}

std::string SaveManager::GetClipboard() { return Platform::Current().Clipboard(); }
void SaveManager::SetClipboard(std::string_view value) { Platform::Current().SetClipboard(value); }

}  // namespace qm
