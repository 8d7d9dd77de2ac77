#pragma once

#include <string>
#include <string_view>

#include "characters/character_maker.h"
#include "characters/definitions/race_info.h"
#include "engine/core/strings.h"
#include "engine/platform/content_folders.h"
#include "engine/storage/disk_file_system.h"
#include "engine/storage/save_store.h"
#include "guild/guild_manager.h"
#include "items/item_fixture.h"

namespace qm {

/// A new game in slot 1, not yet saved.
class SaveFixture : public ItemFixture {
 protected:
  SaveFixture() { Saves().SetSaveFileNumber(1); }

  static SaveManager& Saves() { return *SaveManager::Instance; }
  static void LoadText(std::string_view text) { Saves().LoadData(SaveManager::ParseDocument(text).get()); }

  static std::string HandWritten(std::string_view name) {
    return DiskFileSystem().Read(ContentFolder().parent_path() / "tests/save/documents" / name);
  }

  /// Saves the open game under a name by which a test can tell it from the others.
  static bool SaveAs(std::string_view guildName) {
    Save().guildName = guildName;
    return Saves().SaveGame();
  }

  static std::string LoadedGuildName() {
    Saves().LoadGame();
    return Save().guildName;
  }

  /// Writes a file that is whole as far as the store can tell, whatever its document holds.
  static void Plant(std::string_view file, std::string document) {
    SaveStore::Current().Save(file, "data", std::move(document));
    SaveStore::Current().StoreCachedFile(file);
  }

  /// Where text keys stand for themselves, the names drawn at random are the keys, longer than any name field takes.
  /// Here they are given texts, as in the game, no longer than what can be typed.
  void GiveRandomNamesTexts() {
    for (const RaceInfo* race : CharacterMaker::Instance->characterRaceDatabase) {
      for (int number = 1; number <= RaceInfo::kRandomNameCount; ++number) SetText(race->RandomNameKey(number), "Wren");
    }
    for (int number = 1; number <= GuildManager::kRandomGuildNameCount; ++number) {
      SetText(Concat(GuildManager::kRandomGuildNameKey, std::to_string(number)), "The Quills");
    }
  }

  std::string& BytesOf(std::string_view file) { return platform.files.files.at(SaveStore::Current().FullPath(file)); }

  static constexpr std::string_view kSlotFile = "SaveFile1v1.es3";
  static constexpr std::string_view kBackupFile = "SaveFile1v1_bak.es3";
};

}  // namespace qm
