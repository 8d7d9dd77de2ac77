/// Short names for what nearly every step of a run does.
#pragma once

#include <string_view>

#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeoning_menu.h"
#include "frame/audio/audio_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "save/save_file.h"

namespace qm {

// A reference, so what a step writes goes straight into the manager's own report.
inline ExpeditionData& RunReport() { return ExpeditionManager::Instance->dungeonExpeditionData; }

// Goes through the menu's panel, so the menu has to exist and be bound by then.
inline void Announce(ImportantDungeonMessageType message, int extraNumber = 0) {
  DungeoningMenu::Instance->importantMessagePanel->DisplayImportantMessage(message, extraNumber);
}

inline bool IsDefeatAnnounced() { return DungeoningMenu::Instance->importantMessagePanel->IsShowingDefeat(); }

// With the option off, whatever is playing goes on.
inline void PlayEncounterSong(std::string_view songID) {
  if (SaveFile::Instance->playEncounterMusicOption) AudioManager::Instance->PlaySongNow(songID);
}

inline void Achieve(std::string_view achievementID) {
  AchievementManager::Instance->CompleteAchievement(achievementID);
}

// A share to be added to 1, as GivePartyShrineBuff does: 0.1 stands for a tenth more.
inline float GuildBonus(std::string_view upgradeID) {
  return GuildManager::Instance->GetBonusFromGuildUpgrade(upgradeID);
}

}  // namespace qm
