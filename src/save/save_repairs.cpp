#include "save/save_repairs.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "characters/character.h"
#include "dungeons/expeditions/expedition.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "guild/guild_manager.h"
#include "guild/quests/quest_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

// The internal versions that first had each of these.
constexpr int kVersionWithRankPoints = 98;
constexpr int kVersionWithCollectionAndStartingUtilities = 101;
constexpr int kVersionWithEquipBestTypes = 200;

void RepairPartyChoice(SaveFile& save) {
  const std::vector<int> saved = save.currentPartyIndices;
  save.InitializeCurrentPartyIndices();
  for (size_t party = 0; party < std::min(saved.size(), save.currentPartyIndices.size()); ++party) {
    if (HasIndex(save.partyLoadouts, saved[party])) save.currentPartyIndices[party] = saved[party];
  }
}

void RepairEmblem(SaveFile& save) {
  const GuildManager& guild = *GuildManager::Instance;
  // The first two layers choose from the same symbols.
  if (!HasIndex(guild.guildEmblemLayerA, save.guildEmblemSymbolA)) save.guildEmblemSymbolA = 0;
  if (!HasIndex(guild.guildEmblemLayerA, save.guildEmblemSymbolB)) save.guildEmblemSymbolB = 0;
  if (!HasIndex(guild.guildEmblemLayerC, save.guildEmblemSymbolC)) save.guildEmblemSymbolC = 0;
  for (Color* color : {&save.guildEmblemColorA, &save.guildEmblemColorB, &save.guildEmblemColorC}) color->a = 1;
}

/// As the game sends them, every expedition takes a member of the roster along, and no member goes on two; one left
/// with nobody is called off, as a dismissal calls it off. So expeditions never outnumber the members, and every one
/// that the game sends in play still fits the document's limit.
void RepairExpeditionParties(SaveFile& save) {
  std::unordered_set<int> away;
  for (const auto& expedition : save.expeditions) {
    for (int& id : expedition->partyCharacterIDs) {
      if (id != 0 && (!save.GetCharacterInRoster(id) || !away.insert(id).second)) id = 0;
    }
  }
  std::erase_if(save.expeditions, [](const auto& expedition) { return expedition->IsExpeditionEmpty(); });
}

void RepairProgress(SaveFile& save) {
  save.highestEndlessDungeonFloor = std::max(save.highestEndlessDungeonFloor, 1);
  save.highestAbyssFloor = std::max(save.highestAbyssFloor, 1);
  save.guildQuestLevel = std::max(save.guildQuestLevel, 0);
  save.guildQuestExp = std::max(save.guildQuestExp, 0);
  save.guildUpgradePoints.RemoveIf([](const auto& entry) { return entry.second < 1; });
  if (save.godAbilityEquipped.empty()) save.godAbilityEquipped = "none";
  // Members away on an expedition that cannot be resolved would never come home.
  std::erase_if(save.expeditions,
                [](const auto& away) { return !DungeonManager::Instance->GetDungeon(away->dungeonID); });
  RepairExpeditionParties(save);
}

void RepairPlayClock(SaveFile& save) {
  save.totalPlayTimeHours = std::max(save.totalPlayTimeHours, 0);
  save.totalPlayTimeMinutes = std::clamp(save.totalPlayTimeMinutes, 0, 59);
  save.totalPlayTimeSeconds = std::clamp(save.totalPlayTimeSeconds, 0.0f, 60.0f);
}

void RepairWorldSettings(SaveFile& save) {
  for (float* rate :
       {&save.worldCurrencyRate, &save.worldExperienceRate, &save.worldDropRate, &save.worldMonsterStrength}) {
    if (*rate <= 0) *rate = 1;
  }
  if (save.worldGuildPoints < 1) save.worldGuildPoints = GameState().worldGuildPoints;
}

void GiveStartingUtilitiesToEmptyPack(SaveFile& save) {
  bool empty = true;
  for (const EquipPtr& item : save.utilityLoadouts.front().utilityItems) {
    if (!item) continue;
    Log::Info("Utility Loadout is not empty! No free Utilities for you!");
    empty = false;
  }
  if (empty) save.GiveStartingUtilities();
}

}  // namespace

void RepairLoadedGame(SaveFile& save) {
  save.AddMissingLoadouts();
  RepairPartyChoice(save);
  RepairEmblem(save);
  RepairProgress(save);
  RepairPlayClock(save);
  RepairWorldSettings(save);
}

void UpgradeLoadedGame(SaveFile& save, int savedVersion) {
  Log::Info("OLD SAVE DETECTED! v{}", savedVersion);
  if (savedVersion < kVersionWithRankPoints) {
    QuestManager::Instance->RecalculateGuildQuestExp();
    GuildManager::Instance->ResetAllGuildUpgradePoints();
  }
  if (savedVersion < kVersionWithCollectionAndStartingUtilities) {
    GuildManager::Instance->CheckInventoryForLegendaryIDs();
    GiveStartingUtilitiesToEmptyPack(save);
  }
  if (savedVersion < kVersionWithEquipBestTypes) {
    for (const CharacterPtr& member : save.characterRoster) member->ResetEquipBestEquipTypes();
  }
}

}  // namespace qm
