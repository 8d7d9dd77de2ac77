/*
 * Plays a stay in town on the game's global managers and the open save, keeping no state of its
 * own. The steps share one purse and one storehouse, so their order matters: quests are settled
 * first, then hiring, building and shopping draw on what is there. Gear is handed round before the
 * spares are sold, and the shops come after the building. Gear is tried on the menu's spare
 * character but perks on the member itself, and both trials compare total expedition points.
 */
#include "pilot/campaign/housekeeping.h"

#include <algorithm>
#include <utility>

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_database.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/lists.h"
#include "engine/scene/object.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/guild_manager.h"
#include "guild/guild_upgrade_info.h"
#include "guild/quests/quest_manager.h"
#include "guild/town/location_info.h"
#include "guild/town/town_manager.h"
#include "guild/town/ui/tavern_menu.h"
#include "guild/town/ui/tavern_menu_button.h"
#include "items/equip_best.h"
#include "items/equip_item_object.h"
#include "items/item_prices.h"
#include "pilot/object_path.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kFullGuild = 3 * PartyLoadout::kSize;
// The index is the slot and the value is the overall level that opens it: a member of level 12 may
// fill slots 0 to 3, while slot 4 waits for level 20.
constexpr int kAbilitySlotLevels[] = {0, 0, 5, 10, 20};
constexpr int kLevelsPerPerkSlot = 20;
constexpr std::string_view kBuildingOrder[] = {"guildhouse",      "storehouse",  "tavern",    "adventurerguild",
                                               "traininggrounds", "shopweapons", "shoparmor", "shopmagic"};
// The order is the priority when points run short: with ten points and room in all eight, each
// gets one and the first two get a second.
constexpr std::string_view kFavouredUpgrades[] = {"skillexp",        "maximumlife",    "meleeattack", "magicpower",
                                                  "physicaldefense", "magicaldefense", "agility",     "meleeaccuracy"};

Inventory& Storehouse() { return SaveFile::Instance->inventory; }

void SettleQuests() {
  if (!TownManager::Instance->IsMenuUnlocked(MenuId::kQuests)) return;
  QuestManager& quests = *QuestManager::Instance;
  for (const QuestInfo* quest : quests.questDatabaseList) {
    // These are separate tests, not alternatives, so a quest accepted here can be turned in within
    // the same pass.
    if (quests.IsQuestAcceptable(*quest)) quests.AcceptQuest(*quest);
    if (quests.IsQuestClaimable(*quest)) quests.TurnInQuest(*quest, 1);
    if (quests.IsQuestRepeatClaimable(*quest))
      quests.TurnInQuest(*quest, quests.CheckHowManyTimesCanCompleteQuest(*quest));
  }
}

void Build() {
  TownManager& town = *TownManager::Instance;
  for (const std::string_view id : kBuildingOrder) town.BuyLocationUpgrade(*town.GetLocation(id));
}

/// The second and third parties wait until they can be sent on expeditions.
void Hire() {
  SaveFile& save = *SaveFile::Instance;
  const TownManager& town = *TownManager::Instance;
  const int wanted =
      std::min(town.GetMaxRosterSize(), town.AreExpeditionsUnlocked() ? kFullGuild : PartyLoadout::kSize);
  // Each hire opens and shuffles the tavern anew and looks at the first table alone. The first
  // candidate that the purse can't cover ends the hiring until the next stay.
  while (Count(save.characterRoster) < wanted) {
    MenuManager::Instance->GoToMenu(MenuId::kTavern);
    MenuManager::Instance->tavernMenu->ShuffleCharacters();
    auto& table = FindObject("tavern/table[0]").Require<TavernMenuButton>();
    if (!Storehouse().HasEnoughCurrency(table.GetCost())) return;
    Storehouse().ChangeCurrencyAmount(-table.GetCost());
    table.HireCharacter();
    // Counts on the newcomer being at the back of the roster. Parties fill loadouts from index 1:
    // were a party four strong, the sixth member would have place 5 and get loadout 2, seat 1.
    const int place = Count(save.characterRoster) - 1;
    save.partyLoadouts.at(1 + place / PartyLoadout::kSize).characterIDs[place % PartyLoadout::kSize] =
        save.characterRoster.back()->characterID;
  }
}

void SpendBoardPoints() {
  GuildManager& guild = *GuildManager::Instance;
  // The count is read once, so the loop ends even when the favoured upgrades are full and points
  // remain.
  for (int round = guild.GetUnspentGuildUpgradePoints(); round > 0; --round) {
    for (const std::string_view id : kFavouredUpgrades) {
      const GuildUpgradeInfo& upgrade = *guild.GetGuildUpgrade(id);
      if (guild.GetUnspentGuildUpgradePoints() > 0 && guild.GetPointsInGuildUpgrade(upgrade) < upgrade.totalPoints)
        guild.AllocateBuildUpgrade(upgrade);
    }
  }
  guild.UpdateStatsOfAllGuildMembers();
}

void WearBest(Character& member) {
  Character& scratch = *MenuManager::Instance->uiCharacter;
  for (int pass = 0; pass < kWearBestTries; ++pass) {
    if (!RunEquipBestPass(member, Storehouse(), scratch)) return;
  }
}

/// Buys whatever adds a fiftieth to the member's points and costs no more than a quarter of the purse.
void Shop(Character& member) {
  Character& scratch = *MenuManager::Instance->uiCharacter;
  for (const std::string_view id : {"shopweapons", "shoparmor", "shopmagic"}) {
    const std::shared_ptr<Inventory> stock = TownManager::Instance->GetInventoryOfLocation(id);
    if (!stock || TownManager::Instance->GetLevelOfLocation(id) < 1) continue;
    // A copy, because RemoveItem changes the stock while the loop is still walking through it.
    const std::vector<ItemPtr> shelf = stock->itemInventory;
    for (auto item = shelf.rbegin(); item != shelf.rend(); ++item) {
      const EquipPtr piece = AsEquip(*item);
      if (!piece || !piece->MeetsGuildRankRequirements() || !piece->MeetsRequirementsToEquip(member)) continue;
      const int64_t cost = GetBuyingCost(*piece, InventoryMode::Buy, 1);
      // The purse is read again for each piece, so the limit shrinks with each purchase: with
      // 1000, a piece may cost 250, and after that the next may cost 187.
      if (!Storehouse().HasEnoughCurrency(4 * cost)) continue;
      // Cloning afresh for each piece keeps the gear of the last trial out of this one.
      scratch.ApplyClone(member);
      scratch.EquipEquipment(piece);
      if (scratch.totalExpeditionPoints < 1.02 * member.totalExpeditionPoints) continue;
      Storehouse().ChangeCurrencyAmount(-cost);
      stock->RemoveItem(*piece);
      // The worn piece has to be fetched before the new one takes its slot. It stays in the
      // storehouse until the next stay, when others may wear it before the spares are sold.
      if (const EquipPtr worn = member.GetEquipInSlot(piece->GetEquipSlot())) Storehouse().AddItem(worn);
      member.EquipEquipment(piece);
    }
  }
}

/// The weapon's own attack, then whatever the ability screen rates highest.
void ChooseAbilities(Character& member) {
  std::vector<const AbilityInfo*> known = AbilityDatabase::Instance->abilityDatabaseList;
  std::erase_if(known,
                [&](const AbilityInfo* a) { return !a->AppearsInAbilityMenu || !a->MeetsAllRequirements(member); });
  // Pairs compare the flag first, so a basic weapon attack precedes any other ability however high
  // that one rates. Equals keep the database's order.
  std::ranges::stable_sort(known, std::greater{},
                           [&](const AbilityInfo* a) { return std::pair(a->basicWeaponAttack, a->GetEP(member)); });
  for (int slot = 0; slot < std::min(Count(known), Count(kAbilitySlotLevels)); ++slot) {
    if (member.GetOverallLevel() >= kAbilitySlotLevels[slot]) member.SetAbilitySlot(slot, known[slot]->abilityID);
  }
  member.UpdateStats();
}

bool HasEarned(const Character& member, const PerkInfo& perk) {
  return !perk.racialPerk && perk.belongsToSkill &&
         member.GetSkillLevel(perk.belongsToSkill->skillID) >= perk.GetSkillLevelRequirement();
}

/// Gives each open slot the earned perk that adds most points.
void ChoosePerks(Character& member) {
  for (int slot = 0; slot < Character::kPerkSlotCount; ++slot) {
    if (member.GetOverallLevel() < kLevelsPerPerkSlot * (slot + 1)) return;
    const PerkInfo* best = nullptr;
    int bestPoints = 0;
    // The ID is copied because RemovePerk changes the list it comes from. Once removed, the old
    // perk competes again on equal terms.
    if (slot < Count(member.equippedPerkIDs)) member.RemovePerk(std::string(member.equippedPerkIDs[slot]));
    for (const PerkInfo* perk : SkillDatabase::Instance->perkDatabaseList) {
      if (!HasEarned(member, *perk) || member.HasPerkEquipped(perk->perkID, true)) continue;
      member.AddPerkToSlot(perk->perkID, slot);
      member.UpdateStats();
      // Totals are compared with each other and not with the empty slot, and the first of equals
      // wins.
      if (member.totalExpeditionPoints > bestPoints) {
        best = perk;
        bestPoints = member.totalExpeditionPoints;
      }
      member.RemovePerk(perk->perkID);
    }
    if (best) member.AddPerkToSlot(best->perkID, slot);
    // Without this the stats would still be those of the last perk tried.
    member.UpdateStats();
  }
}

void SellSpareEquipment() {
  for (const ItemPtr& item : std::vector(Storehouse().itemInventory)) {
    if (!item->AsEquip()) continue;
    Storehouse().ChangeCurrencyAmount(GetSellingProceeds(*item, 1));
    Storehouse().RemoveItem(*item);
  }
}

}  // namespace

void KeepHouse() {
  const TownManager& town = *TownManager::Instance;
  const std::vector<CharacterPtr>& roster = SaveFile::Instance->characterRoster;
  SettleQuests();
  Hire();
  SpendBoardPoints();
  for (const CharacterPtr& member : roster) WearBest(*member);
  if (town.GetTotalMarketLevel() > 0) SellSpareEquipment();
  Build();
  // Hiring and building may have made more quests acceptable or claimable since the first round.
  SettleQuests();
  for (const CharacterPtr& member : roster) {
    // Shopping goes first so that abilities and perks are rated with the new gear on.
    Shop(*member);
    if (town.IsMenuUnlocked(MenuId::kAbilityMenu)) ChooseAbilities(*member);
    if (town.IsMenuUnlocked(MenuId::kPerksMenu)) ChoosePerks(*member);
  }
}

}  // namespace qm
