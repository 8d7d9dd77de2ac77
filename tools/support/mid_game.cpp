/*
 * Builds an advanced game inside the open SaveFile by calling the managers much as play would,
 * with a MidGame setting how far each part goes. BuildMidGame empties the save, then founds the
 * guild, raises the town, hires and outfits members, fills the storehouse, and works through
 * dungeons, quests, upgrades and gods. The steps share that save and the manager instances, and
 * some lean on earlier ones: the expedition needs the parties that hiring fills. Rolls are random,
 * so two builds of the same size differ in their details.
 */
#include "support/mid_game.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/quests/quest_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr float kMidGameMagicFind = 2;
constexpr int kDefeatsOfEachMonster = 120;
constexpr int kExpeditionSeconds = 2 * 60 * 60;

/// A freshly rolled piece of a kind that is wanted, up to the tier; null when there is no such kind.
template <typename Wanted>
EquipPtr RollPiece(int tier, Wanted wanted) {
  const EquipMaker& maker = *EquipMaker::Instance;
  // A copy, because the filter below erases from it and the database must stay whole.
  std::vector<const EquipItemInfo*> kinds = ItemDatabase::Instance->equipItemDatabaseList;
  // The caller's test comes last, so it runs only for kinds that pass the tier and are not unique
  // legendaries. That spares work in Outfit, whose test generates a piece for each kind it is
  // asked about.
  std::erase_if(
      kinds, [&](const EquipItemInfo* kind) { return kind->tier > tier || kind->isUniqueLegendary || !wanted(*kind); });
  if (kinds.empty()) return nullptr;
  return maker.GenerateNewEquipFromSpecificEquip(*Extensions::GetRandomItem(kinds), false, kMidGameMagicFind);
}

void FoundGuild(SaveFile& save) {
  const CharacterMaker& maker = *CharacterMaker::Instance;
  save.guildName = "The Inkblots";
  save.guildEmblemSymbolB = Count(GuildManager::Instance->guildEmblemLayerA) / 2;
  for (Color* color : {&save.guildEmblemColorA, &save.guildEmblemColorB, &save.guildEmblemColorC}) {
    *color = maker.GetRandomColorFromDatabase();
  }
  save.skipTutorials = true;
}

void BuildTown(int level) {
  TownManager& town = *TownManager::Instance;
  for (const LocationInfo* location : town.locationsList) {
    // Capped at the location's own top level: with 5 asked for and a top of 3, the loop ends at 3.
    // Without the cap it could wait forever for a level that cannot be reached.
    const int wanted = std::min(level, town.GetTopLevelOfLocation(*location));
    while (town.GetLevelOfLocation(*location) < wanted) town.LevelUpLocation(*location);
  }
}

void Outfit(Character& member, int tier) {
  for (int index = 0; index < Character::kEquipSlotCount; ++index) {
    // Slots count from 0 here but from 1 in EquipSlot, so index 0 looks for the slot with value 1.
    // Requirements are checked on a generic sample of the kind; the piece that is worn is rolled
    // afterwards.
    const EquipPtr piece = RollPiece(tier, [&](const EquipItemInfo& kind) {
      return kind.equipSlot == static_cast<EquipSlot>(index + 1) &&
             EquipMaker::Instance->GenerateGenericSpecificEquip(kind)->MeetsRequirementsToEquip(member);
    });
    // When no kind fits the slot and the member, the slot is left as it is.
    if (piece) member.EquipEquipment(piece);
  }
}

void HireMembers(SaveFile& save, const MidGame& size) {
  const CharacterMaker& maker = *CharacterMaker::Instance;
  save.characterRoster.clear();
  for (int place = 0; place < size.members; ++place) {
    const CharacterPtr member = maker.CreateRandomCharacter(size.memberLevel);
    member->CreateRandomFace();
    member->characterType = place == 0 ? CharacterType::MainCharacter : CharacterType::Ally;
    member->characterID = maker.AssignCharacterID();
    member->CreateRandomFace();
    member->ApplyStartingStuff();
    Outfit(*member, size.tier);
    save.characterRoster.push_back(member);

    // Parties fill in order from number 1: places 0 to kSize - 1 go to party 1, and place kSize is
    // the first of party 2. Members beyond the last loadout stay in the roster without a party.
    const int party = 1 + place / PartyLoadout::kSize;
    if (HasIndex(save.partyLoadouts, party))
      save.partyLoadouts[party].characterIDs[place % PartyLoadout::kSize] = member->characterID;
  }
}

void StockStorehouse(Inventory& inventory, const MidGame& size) {
  inventory.ResetInventory();
  for (int count = 0; count < size.items; ++count) {
    inventory.AddItem(RollPiece(size.tier, [](const EquipItemInfo&) { return true; }));
  }
  for (const ItemInfo* item : ItemDatabase::Instance->itemDatabaseList) {
    if (item->itemType != ItemType::Material || item->tier > size.tier) continue;
    inventory.AddItem(ItemDatabase::Instance->CreateItem(item->itemID), Random::Range(20, 200));
  }
  // Has to follow the loop, since it can convert only the materials that have already been added.
  inventory.ConvertMaterialsInInventory();
  // Tier 7 gives 245,000; the 64-bit factor keeps the product from being worked out as an int.
  inventory.ChangeCurrencyAmount(int64_t{35'000} * size.tier);
  inventory.SortInventory();
}

void ClearDungeons(int tier) {
  DungeonManager& dungeons = *DungeonManager::Instance;
  for (const DungeonInfo* dungeon : dungeons.dungeonDatabase) {
    if (dungeon->dungeonTier > tier) continue;
    dungeons.ClearDungeon(dungeon->dungeonID);
    // Lower dungeons end up further along: at tier 7, a dungeon of tier 7 gains 5 levels and one
    // of tier 1 gains 35.
    dungeons.AddDungeonLevel(dungeon->dungeonID, 5 * (1 + tier - dungeon->dungeonTier));
    for (const auto* monsters : {&dungeon->monsters, &dungeon->bossMonsters}) {
      for (const MonsterInfo* monster : *monsters)
        GuildManager::Instance->ReportMonsterDefeat(monster->GetID(), kDefeatsOfEachMonster);
    }
  }
}

/// Hands in the quests below the rank that goes with the tier, and takes on those of that rank.
void WorkThroughQuests(int tier) {
  QuestManager& quests = *QuestManager::Instance;
  for (const QuestInfo* quest : quests.questDatabaseList) {
    const int rank = static_cast<int>(quest->questRank);
    // At tier 7, a quest of rank 6 is accepted and then completed, one of rank 7 is accepted and
    // stays open, and one of rank 8 is not touched. Accepting comes first, so that completing
    // finds the quest taken on.
    if (rank <= tier) quests.AcceptQuest(*quest);
    if (rank < tier) quests.CompleteQuest(quest->questID);
  }
  quests.RecalculateGuildQuestExp();
}

void SpendBoardPoints() {
  GuildManager& guild = *GuildManager::Instance;
  for (const GuildUpgradeInfo* upgrade : guild.guildUpgradeDatabaseList) {
    // Each upgrade is allocated at most once, in database order, and only while two or more points
    // are unspent.
    if (guild.GetUnspentGuildUpgradePoints() > 1) guild.AllocateBuildUpgrade(*upgrade);
  }
}

void WinFavour(int tier) {
  GodsManager& gods = *GodsManager::Instance;
  for (const GodInfo* god : gods.godDatabaseList) {
    gods.AddGodLevel(god->godID, 5 * tier);
    for (const auto& upgrade : god->statUpgrades) {
      // The test is strict so that points remain afterwards: at tier 7 a god needs at least 8
      // unused before 7 go into an upgrade.
      if (gods.GetUnusedUpgradePointsOfGod(god->godID) > tier)
        gods.PutPointsIntoStatUpgrade(god->godID, upgrade.stat->statID, tier);
    }
  }
}

void SendSecondPartyAway(SaveFile& save) {
  const auto& dungeons = DungeonManager::Instance->dungeonDatabase;
  // Party 2 has all its places filled only once the roster holds two full parties; a smaller guild
  // sends nobody.
  if (Count(save.characterRoster) < 2 * PartyLoadout::kSize || dungeons.empty()) return;
  save.StartExpedition(2, dungeons.front()->dungeonID, kExpeditionSeconds);
}

}  // namespace

void BuildMidGame(const MidGame& size) {
  SaveFile& save = *SaveFile::Instance;
  // With either of these on, the rules would save as they go.
  const bool autosave = std::exchange(save.autosaveOption, false);
  const bool notifications = std::exchange(save.showNotificationsOption, false);

  save.Initialize();
  FoundGuild(save);
  BuildTown(size.buildingLevel);
  HireMembers(save, size);
  StockStorehouse(save.inventory, size);
  ClearDungeons(size.tier);
  WorkThroughQuests(size.tier);
  SpendBoardPoints();
  WinFavour(size.tier);
  SendSecondPartyAway(save);
  save.TotalPlayTime(9'999.0f * static_cast<float>(size.tier));
  // Comes after the last change to town, upgrades and gods, so the stats are worked out for the
  // finished guild.
  GuildManager::Instance->UpdateStatsOfAllGuildMembers();

  // Both options get back the values they had before the build, whatever those were.
  save.autosaveOption = autosave;
  save.showNotificationsOption = notifications;
}

}  // namespace qm
