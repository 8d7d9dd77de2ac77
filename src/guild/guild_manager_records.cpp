/*
 * Keeps the saved tallies of monster defeats and unique legendaries, and finds the roster's best
 * member in a skill. Defeat reports raise the totals in the save file, while a separate rebuild
 * turns those totals into stat bonuses held by the manager. Stat lookups read that built table, so
 * a defeat reported here shows in a bonus only after the next rebuild.
 */
#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {
namespace {

constexpr int kMaxDefeats = 99'999'999;
constexpr int kItemsSearchedForLegendaries = 1000;

}  // namespace

int GuildManager::GetAmountOfMonsterDefeated(std::string_view monsterID) const {
  return SaveFile::Instance->totalMonsterKills.GetOr(monsterID);
}

void GuildManager::ReportMonsterDefeat(std::string_view monsterID, int amount) {
  const int defeats = Tally::Add(SaveFile::Instance->totalMonsterKills, monsterID, amount, 0, kMaxDefeats);
  // The total that earns the achievement is also the one at which a kind's stat bonus stops
  // growing.
  if (defeats >= monsterDefeatedBonusMax) AchievementManager::Instance->CompleteAchievement(AchievementId::kMonsterFan);
}

void GuildManager::ReportAllKnownMonstersDefeat() {
  // A kind is known by a defeat, not by its entry: a report of no defeats (an expedition called home before it fought)
  // leaves an entry of 0, and saves already hold such entries. Only entries that exist are raised, so the table keeps
  // its shape while it is walked.
  for (const auto& [monsterID, defeats] : SaveFile::Instance->totalMonsterKills) {
    if (defeats >= 1) ReportMonsterDefeat(monsterID, 1);
  }
}

void GuildManager::UpdateDefeatedEnemyStatUpgrades() {
  // Amounts are summed with += below, so entries left from an earlier rebuild would be counted
  // twice.
  statUpgradesFromDefeatedMonsters_.clear();
  // Guards the division below; with no usable threshold the table stays empty and lookups give 0.
  if (monsterDefeatedBonusThreshold <= 0) return;
  for (const MonsterInfo* kind : CharacterMaker::Instance->monsterRaceDatabase) {
    if (!kind->statDefeatBonus) continue;
    const int defeats = std::clamp(GetAmountOfMonsterDefeated(kind->GetID()), 0, monsterDefeatedBonusMax);
    // Entries are keyed by stat, so kinds that raise the same stat add up in one bonus.
    DefeatBonus& bonus = statUpgradesFromDefeatedMonsters_[kind->statDefeatBonus->statID];
    bonus.stat = kind->statDefeatBonus;
    // A bonus for each whole threshold of defeats.
    const int steps = defeats / monsterDefeatedBonusThreshold;
    // With a threshold of 100, a maximum of 1000 and 0.5 per step, 250 defeats make 2 steps and
    // add 1.0, while 5000 defeats are cut to 1000 and add 5.0.
    bonus.amount += kind->statPerDefeatBonus * static_cast<float>(steps);
  }
}

float GuildManager::GetStatUpgradeFromDefeatedMonsters(std::string_view statID) const {
  const DefeatBonus* bonus = statUpgradesFromDefeatedMonsters_.Find(statID);
  return bonus && !MenuManager::Instance->IsOnTitleScreen() ? bonus->amount : 0;
}

void GuildManager::AddUniqueLegendaryToGuildCollection(std::string_view uniqueLegendaryID) {
  if (Tally::Note(SaveFile::Instance->uniqueLegendaryCollection, uniqueLegendaryID)) {
    Log::Info("new legendary acquired: {}", uniqueLegendaryID);
  }
}

bool GuildManager::IsUniqueLegendaryInGuildCollection(std::string_view uniqueLegendaryID) const {
  return Contains(SaveFile::Instance->uniqueLegendaryCollection, uniqueLegendaryID);
}

void GuildManager::CheckInventoryForLegendaryIDs() {
  const auto collect = [this](const EquipItemObject* equip) {
    if (equip && equip->IsUniqueLegendary()) AddUniqueLegendaryToGuildCollection(equip->itemID);
  };
  const SaveFile& save = *SaveFile::Instance;
  // The search limit applies to stored items only; worn equipment is checked in full below.
  for (int index = 0; index < std::min(save.inventory.GetTotalAmountOfItems(), kItemsSearchedForLegendaries); ++index) {
    collect(save.inventory.itemInventory[index]->AsEquip());
  }
  for (const CharacterPtr& member : save.characterRoster) {
    for (const EquipPtr& worn : member->equippedEquipment) collect(worn.get());
  }
}

bool GuildManager::IsMainCharacterTheBestInSkill(std::string_view skillID) const {
  // The lookup throws on an empty roster, so it has to run before front() is called.
  const CharacterPtr master = GetSkillMasterInRoster(skillID);
  return master == SaveFile::Instance->characterRoster.front();
}

CharacterPtr GuildManager::GetSkillMasterInRoster(std::string_view skillID) const {
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  if (roster.empty()) throw Error("the guild has no members");
  // max_element keeps the first of equals, so the earlier member wins a tie: levels 7, 7 and 5
  // give the member at the front, who then counts as the best.
  return *std::ranges::max_element(roster, {}, [&](const CharacterPtr& one) { return one->GetSkillLevel(skillID); });
}

}  // namespace qm
