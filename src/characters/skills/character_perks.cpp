// A Character's perks: those in its eight slots, those of its race, and those that a legendary item lends it.

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/skill_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// A starting perk counts as inborn only if it is flagged as racial; other starting perks need a
// slot.
bool IsBornWithPerk(const RaceInfo& race, std::string_view perkID) {
  return std::ranges::any_of(race.startingPerks,
                             [perkID](const PerkInfo* perk) { return perk->racialPerk && perk->perkID == perkID; });
}

bool IsRacialPerk(std::string_view perkID) {
  const PerkInfo* perk = SkillDatabase::Instance->FindPerk(perkID);
  return perk && perk->racialPerk;
}

// Blanks every slot that holds the perk and leaves the other slots in place.
void ClearPerkFromSlots(std::vector<std::string>& slots, std::string_view perkID) {
  // A copy, because the id may be the contents of one of the slots.
  const std::string id(perkID);
  std::ranges::replace(slots, id, std::string(kEmptySlot));
}

}  // namespace

bool Character::HasPerkEquipped(std::string_view perkID, bool ignoreLegendaryEffects) const {
  if (Contains(equippedPerkIDs, perkID)) return true;
  if (const RaceInfo* race = FindRace(); race && IsBornWithPerk(*race, perkID)) return true;
  if (HasUniqueLegendaryEffectEquipped(UniqueEffectId::kAllRacialPassivesAreActive) && IsRacialPerk(perkID))
    return true;
  // Only this last source is switched off by ignoreLegendaryEffects. It matches by substring, so a
  // perk belongs to it when its id contains handtohand anywhere.
  return !ignoreLegendaryEffects && HasUniqueLegendaryEffectEquipped(UniqueEffectId::kAllocatesHandToHandPerks) &&
         perkID.find(SkillId::kHandToHand) != std::string_view::npos;
}

// Does nothing if the perk is already active from any source or if no slot is empty. It does not
// refresh the stats, so the caller has to.
void Character::AddPerk(std::string_view perkToAdd) {
  if (HasPerkEquipped(perkToAdd)) return;
  if (const int slot = IndexOf(equippedPerkIDs, kEmptySlot); slot >= 0) equippedPerkIDs[slot] = perkToAdd;
}

void Character::AddPerkToSlot(std::string_view perkToAdd, int slot) {
  if (!HasIndex(equippedPerkIDs, slot)) throw Error("a character has no perk slot {}", slot);
  // Copied because perkToAdd may view a slot that the next step blanks.
  const std::string perkID(perkToAdd);
  // Clearing first makes this a move, so the perk never fills two slots. Whatever the target slot
  // held is replaced.
  ClearPerkFromSlots(equippedPerkIDs, perkID);
  equippedPerkIDs[slot] = perkID;
  UpdateStats();
}

void Character::RemovePerk(std::string_view perkToRemove) {
  ClearPerkFromSlots(equippedPerkIDs, perkToRemove);
  UpdateStats();
}

// A multiplier, with 1 as the neutral value: an upgrade bonus of 0.25 gives 1.25. The guild
// upgrade counts only for a character on the party card.
float Character::GetRacialPerkBonus(bool includeguildupgrade) const {
  if (!includeguildupgrade || !IsOnPartyCard()) return 1;
  return 1 + GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kRacialPerksEffectIncrease);
}

void Character::UpdateRacePerks(bool resetstats) {
  if (IsMonster()) {
    // Racial starting perks already count as equipped through the race, so AddPerk uses slots only
    // for the others. The random perks below get the slots that remain.
    for (const PerkInfo* perk : Race().startingPerks) AddPerk(perk->perkID);
    if (CanRandomizeAbilities()) {
      for (const PerkInfo* perk : DungeonManager::Instance->GetRandomEndlessDungeonPerks()) AddPerk(perk->perkID);
    }
  }
  if (!resetstats) return;
  // Comes before the refills so that life and barrier are filled after the stats reflect the new
  // perks.
  UpdateStats();
  SetLifeToFull();
  SetBarrierToFull();
}

}  // namespace qm
