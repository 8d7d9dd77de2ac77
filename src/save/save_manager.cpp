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
#include "save/save_file.h"

namespace qm {
namespace {

bool RewardsAreHalfPaid() {
  return ExpeditionManager::Instance && ExpeditionManager::Instance->IsResolvingExpedition();
}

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
  if (autoSaveTimer < kAutosaveSeconds || RewardsAreHalfPaid()) return;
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
  return !menu || menu->canSaveInMenu;
}

bool SaveManager::SaveGame() {
  if (!CanSaveNow()) return false;
  try {
    WriteSlot(GetSaveFile(), GetSaveData());
  } catch (const std::exception& error) {
    return WriteFailed(error);
  }
  saved.Raise();
  return true;
}

void SaveManager::WriteSlot(const std::string& saveFileName, std::string text) {
  // What the game could not open again is never written: it would take the place of a game that opens.
  if (!WouldLoad(text)) throw Error("the game would not open again as it stands");
  SaveStore& store = SaveStore::Current();
  // A file that would not load never becomes the backup, nor is it lost: it may hold a newer game that can be mended.
  const std::string setAside = SetAsideUnloadable(saveFileName);
  const std::size_t written = HashOf(text);
  try {
    store.Save(saveFileName, SaveFileNames::kDataKey, std::move(text));
    store.StoreCachedFile(saveFileName, GetBackupSaveFile(saveFileName));
  } catch (const Error&) {
    if (!setAside.empty() && !store.FileExists(saveFileName)) store.MoveFile(setAside, saveFileName);
    throw;
  }
  loading_files_[saveFileName] = written;
}

std::string SaveManager::SetAsideUnloadable(const std::string& saveFileName) const {
  SaveStore& store = SaveStore::Current();
  if (store.FileExists(saveFileName) ? HoldsGameThatLoads(saveFileName) : !store.HasDamagedLeftover(saveFileName))
    return {};
  const std::vector<std::string> kept = GetSetAsideFiles(saveFileName);
  // Past the newest kept file, so that the numbers still tell their age when the player has taken some away.
  const int copy = kept.empty() ? 1 : SaveFileNames::SetAsideCopy(saveFileName, kept.back()) + 1;
  const std::string name = SaveFileNames::SetAside(saveFileName, copy);
  store.MoveFile(saveFileName, name);
  Log::Info("{} could not be read, and is kept as {}", saveFileName, name);
  return name;
}

std::vector<std::string> SaveManager::GetSetAsideFiles(std::string_view saveFileName) {
  std::vector<std::pair<int, std::string>> copies;
  for (std::string& name : SaveStore::Current().FileNames()) {
    if (const int copy = SaveFileNames::SetAsideCopy(saveFileName, name)) copies.emplace_back(copy, std::move(name));
  }
  std::ranges::sort(copies);
  std::vector<std::string> files;
  for (auto& [copy, name] : copies) files.push_back(std::move(name));
  return files;
}

bool SaveManager::WriteFailed(const std::exception& error) const {
  Log::Warning("Could not save: {}", error.what());
  saveFailed.Raise();
  return false;
}

SaveManager::LoadedFrom SaveManager::LoadGame() {
  const auto tryLoad = [this](const std::string& file) {
    try {
      const std::string text = GetFileData(file);
      LoadData(ParseDocument(text).get());
      loading_files_[file] = HashOf(text);
      return true;
    } catch (const std::exception& error) {
      Log::Info("Could not load {}: {}", file, error.what());
      return false;
    }
  };

  const std::string file = GetSaveFile();
  SaveFile::Instance->CloseGame();
  const bool slotFileLoads = tryLoad(file);
  if (!slotFileLoads && !tryLoad(GetBackupSaveFile(file))) throw Error("Could not load because the doc was null.");
  SaveFile::Instance->UpdateExpeditionsAfterLoad();
  return slotFileLoads ? LoadedFrom::SlotFile : LoadedFrom::Backup;
}

void SaveManager::DeleteSave(int saveFileNumber) {
  // The backup goes first, so that a crash in between cannot bring an older game back in place of this one.
  const std::string file = GetSpecificSaveFile(saveFileNumber);
  SaveStore::Current().DeleteFile(GetBackupSaveFile(file));
  SaveStore::Current().DeleteFile(file);
  for (const std::string& kept : GetSetAsideFiles(file)) SaveStore::Current().DeleteFile(kept);
  loading_files_.erase(file);
}

SaveManager::Document SaveManager::GetLoadDataDoc(std::string_view saveFileName) {
  for (const std::string& file : {std::string(saveFileName), GetBackupSaveFile(saveFileName)}) {
    if (!SaveStore::Current().FileExists(file)) continue;
    try {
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
  try {
    const std::string text = GetFileData(saveFileName);
    const auto known = loading_files_.find(saveFileName);
    return (known != loading_files_.end() && known->second == HashOf(text)) || WouldLoad(text);
  } catch (const Error&) {
    return false;
  }
}

std::string SaveManager::ExportToClipboard(std::string_view saveFileName) const {
  for (const std::string& file : {std::string(saveFileName), GetBackupSaveFile(saveFileName)}) {
    if (!HoldsGameThatLoads(file)) continue;
    std::string text = RunCompression(GetFileData(file));
    SetClipboard(text);
    return text;
  }
  throw Error("{} holds no game to export", saveFileName);
}

bool SaveManager::ImportFromClipboard(int saveFileNumber) {
  try {
    std::string text = RunDecompression(GetClipboard());
    // The title would call a game of an older version unreadable, so the import does not take it.
    if (IsOfAnOlderVersion(ParseDocument(text)->document_element())) throw Error("the game is of an older version");
    WriteSlot(GetSpecificSaveFile(saveFileNumber), std::move(text));
    return true;
  } catch (const Error& error) {
    Log::Info("Could not import: {}", error.what());
    return false;
  }
}

std::string SaveManager::GetClipboard() { return Platform::Current().Clipboard(); }
void SaveManager::SetClipboard(std::string_view value) { Platform::Current().SetClipboard(value); }

}  // namespace qm
