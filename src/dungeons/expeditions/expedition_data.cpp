/*
 * Collects what a run or expedition achieves into one report. The party rows must be in place
 * before skill gains arrive, because gains are matched to them by character id and dropped when no
 * row fits.
 */
#include "dungeons/expeditions/expedition_data.h"

#include <algorithm>
#include <utility>

#include "characters/character.h"
#include "engine/core/saturate.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"
#include "save/tally.h"

namespace qm {

void ExpeditionPartyCharacterData::AddSkillExpData(std::string_view skillID, int expGained) {
  // Must come before the totals are added to, since the missing entry is what marks a first
  // report. A member not in the roster starts at level 0.
  if (!skillExpTotals.Contains(skillID)) {
    const CharacterPtr member = SaveFile::Instance->GetCharacterInRoster(characterID);
    startingSkillLevels[skillID] = member ? member->GetSkillLevel(skillID) : 0;
  }
  Tally::Add(skillExpTotals, skillID, expGained);
  Tally::Add(skillExpGains, skillID, 1);
}

void ExpeditionData::Raise(int& counter, int amount) { counter = Tally::Sum(counter, amount); }

void ExpeditionData::AddItemGainedData(ItemPtr item) { itemsGained.push_back(std::move(item)); }

void ExpeditionData::AddMonsterKilledData(std::string_view monsterName, int amount) {
  Tally::Add(monstersKilled, monsterName, amount);
}

void ExpeditionData::AddCurrencyGainedData(std::int64_t gainedAmount) {
  currencyGained = SaturatingAdd(currencyGained, gainedAmount);
}

void ExpeditionData::AddDungeonLog(std::string log) {
  constexpr int kLogsKept = 10;
  dungeonLogs.push_back(std::move(log));
  // An eleventh log pushes out the oldest, so log 0 is the oldest one kept.
  if (GetDungeonLogAmount() > kLogsKept) dungeonLogs.erase(dungeonLogs.begin());
}

void ExpeditionData::AddSkillExpGainedData(int characterID, std::string_view skillName, int expGained) {
  // Empty slots have id 0 too, and would otherwise each be credited.
  if (characterID == 0) return;
  for (ExpeditionPartyCharacterData& member : partyData) {
    if (member.characterID == characterID) member.AddSkillExpData(skillName, expGained);
  }
}

int ExpeditionData::GetTotalMonstersKilled() const { return Tally::Total(monstersKilled); }

int ExpeditionData::GetLegendariesFound() const {
  // `AsEquip` gives null for items that are not equipment, so these are passed over.
  return static_cast<int>(std::ranges::count_if(
      itemsGained, [](const ItemPtr& item) { return item->AsEquip() && item->AsEquip()->IsLegendary(); }));
}

}  // namespace qm
