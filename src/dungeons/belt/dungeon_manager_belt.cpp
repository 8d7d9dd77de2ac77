/// How the party uses its belt, which it always does by itself.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/belt/utility_bonuses.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "engine/core/log.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Shared by life and barrier, and inclusive: a member at exactly 40% is already due a potion.
constexpr float kPotionThreshold = 0.4f;
constexpr float kUseOnKillChancePerHolder = 0.15f;

// Pairs the test for a need with the loadout method that supplies the remedy, so that one loop can
// serve all needs.
struct PotionNeed {
  bool (*isFeltBy)(const Character&);
  EquipPtr (DungeonUtilityLoadout::*takePotion)();
};

// The order of the rows is the order of service: life, then barrier, then ailments.
constexpr PotionNeed kPotionNeeds[] = {
    {[](const Character& member) { return member.GetLifeToMaxLifeRatio() <= kPotionThreshold; },
     &DungeonUtilityLoadout::GetLifeRestoringItem},
    {[](const Character& member) { return member.GetBarrierToMaxBarrierRatio() <= kPotionThreshold; },
     &DungeonUtilityLoadout::GetBarrierRestoringItem},
    {[](const Character& member) { return member.GetNumberOfNegativeStatusEffects() > 0; },
     &DungeonUtilityLoadout::GetStatusEffectRestoringItem},
};

// Worked out once from the user's mastery and perks. When a potion is shared, each drinker gets
// these same figures, whatever their own bonuses.
struct PotionDose {
  SubItemType type;
  int effect;
  int seconds;
  bool regeneratesBoth;
};

// There may be no menu on screen, so its absence is not an error.
void RefreshBeltOnScreen() {
  if (DungeoningMenu::Instance) DungeoningMenu::Instance->UpdateMenu();
}

// Applies one dose to one member. Item types without a case return before the card is updated;
// offensive items rely on this, as they also pass through UseUtilityItem.
void Drink(const PotionDose& dose, CharacterCard& card) {
  Character& member = *card.characterOnCard;
  const auto regenerate = [&](std::string_view statusID) {
    member.AddStatusEffectWithSpecificNumbers(*StatusEffectDatabase::Instance->GetStatusEffectInfo(statusID),
                                              static_cast<float>(dose.effect), static_cast<float>(dose.seconds));
  };
  switch (dose.type) {
    case SubItemType::RegenerationPotion:
      regenerate(StatusId::kRegenLife);
      // The holder of kItemLore2 gets the second regeneration at full strength, not a split of the
      // first.
      if (dose.regeneratesBoth) regenerate(StatusId::kRegenBarrier);
      break;
    case SubItemType::RestorationPotion:
      regenerate(StatusId::kRegenBarrier);
      if (dose.regeneratesBoth) regenerate(StatusId::kRegenLife);
      break;
    case SubItemType::RejuvinationPotion:
      member.RestoreLife(dose.effect, true);
      member.RestoreBarrier(dose.effect, true);
      card.ShowNumber(dose.effect, DisplayNumberType::RestoreLife);
      card.ShowNumber(dose.effect, DisplayNumberType::RestoreBarrier);
      break;
    case SubItemType::RevitalizationPotion:
      // The dose is a number of ailments here: a dose of 5 on a member with 2 removes 2.
      for (int left = std::min(dose.effect, member.GetNumberOfNegativeStatusEffects()); left > 0; --left) {
        member.RemoveRandomNegativeStatusEffect();
      }
      break;
    default:
      return;
  }
  card.UpdateCard();
}

// Gives every used item a chance to kill one random opponent, but only during a battle.
void RollToDefeatOutright() {
  const BattleManager& battle = *BattleManager::Instance;
  if (!battle.IsBattleHappening()) return;
  const float percent = DungeonManager::GetTotalUniqueLegendaryEffectsInParty(UniqueEffectId::kUtilityItemUseToDefeat);
  // The party's total is a percentage: 15 succeeds when the random value is below 0.15.
  if (percent / 100 <= Random::Value()) return;
  CharacterCard* victim = battle.GetRandomOpponentTarget();
  // A boss is spared after the roll has succeeded, and no other victim is drawn in its place.
  if (!victim || victim->characterOnCard->IsBoss()) return;
  AudioManager::Instance->PlaySound(SoundId::kUniqueKillChance);
  victim->ShowNumber(0, DisplayNumberType::Kill);
  victim->characterOnCard->KillCharacter();
  victim->UpdateCard();
}

}  // namespace

void DungeonManager::SetupDungeonUtilityLoadout(bool bossMode) {
  // Emptied first so that nothing from an earlier loadout stays on the belt. Boss mode then adds
  // the second loadout to the first.
  dungeonUtilityLoadout.slots.clear();
  dungeonUtilityLoadout.AddItems(MenuManager::Instance->GetCurrentUtilityLoadout().utilityItems);
  if (bossMode) dungeonUtilityLoadout.AddItems(MenuManager::Instance->GetSecondUtilityLoadout().utilityItems);
}

// Revival goes first and the living are listed anew for each need, so a member just brought back
// can be served by the potions below. One call can use a resurrection potion and one potion for
// each need.
void DungeonManager::CheckIfCanUseUtilityItem() {
  if (HasUtilityEquipType(SubItemType::ResurrectionPotion)) {
    const std::vector<CharacterCard*> party = FillTempCharacterList(true, false);
    // Picks the first fallen member in party order; the existence test keeps empty places from
    // counting as dead.
    const auto fallen = std::ranges::find_if(
        party, [](const CharacterCard* card) { return card->DoesCharacterExist() && !card->ExistsAndIsAlive(); });
    if (fallen != party.end() && !LivingPartyCards().empty()) {
      // Must be set before UseUtilityItem, because ReviveWithPotion takes its target from here.
      // The fallen member also counts as the user, so its own mastery sets the strength.
      deadCharacterCardToRevive = *fallen;
      const EquipPtr potion = dungeonUtilityLoadout.GetFirstItemOfEquipType(SubItemType::ResurrectionPotion, true);
      UseUtilityItem(potion.get(), **fallen, true);
      RefreshBeltOnScreen();
    }
  }
  for (const PotionNeed& need : kPotionNeeds) {
    for (CharacterCard* card : LivingPartyCards()) {
      if (!need.isFeltBy(*card->characterOnCard)) continue;
      if (const EquipPtr potion = (dungeonUtilityLoadout.*need.takePotion)()) {
        UseUtilityItem(potion.get(), *card, true);
        RefreshBeltOnScreen();
      }
      // Ends the search at the first member who feels the need, whether or not a potion was found.
      // The choice goes by party order, not by who is worst off.
      break;
    }
  }
}

// The common path for potions and offensive items alike: it works out the dose, applies it, then
// hands out experience, party bonuses and the chance of a kill.
void DungeonManager::UseUtilityItem(const EquipItemObject* utilityItem, CharacterCard& characterCardUsingItem,
                                    bool playsound) {
  if (!utilityItem) return Log::Error("Tried to use a null utility item.");
  const Character& user = *characterCardUsingItem.characterOnCard;
  const int effectiveness = utilityItem->GetUtilityItemEffectiveness();
  // Mastery raises the strength but not the duration. An effectiveness of 40 with a mastery of 0.5
  // gives an effect of 60 for 20 seconds; the halving is in whole numbers, so 41 also gives 20.
  const float strength = (1 + user.GetTotalStatFloat(StatId::kItemMastery)) * static_cast<float>(effectiveness);
  const PotionDose dose{utilityItem->GetSubItemType(), Extensions::ToRoundedCappedInt(strength), effectiveness / 2,
                        user.HasPerkEquipped(PerkId::kItemLore2)};
  usedUtilityItemThisEncounter = true;
  if (playsound) AudioManager::Instance->PlaySound(SoundId::kUsePotion);
  RunReport().AddUtilityUses(1);

  const bool isShared = DoesSomeoneInThePartyHavePerk(PerkId::kItemLore5) > 0;
  // Handled apart because Drink has no case for it and the target is the card put aside earlier,
  // not the user.
  if (dose.type == SubItemType::ResurrectionPotion) {
    ReviveWithPotion(dose.effect, isShared);
  } else {
    for (CharacterCard* card : isShared ? LivingPartyCards() : std::vector{&characterCardUsingItem}) Drink(dose, *card);
  }

  AbilityDatabase::GainSkillExp(SkillId::kItemLore, ExpGainAmountType::High, characterCardUsingItem);
  UtilityItemLifeRestoredOnUse(*utilityItem, characterCardUsingItem);
  UtilityItemBarrierRestoredOnUse(*utilityItem, characterCardUsingItem);
  GiveUtilityItemPartyBonuses(*utilityItem);
  RollToDefeatOutright();
}

void DungeonManager::ReviveWithPotion(int amount, bool wholeParty) {
  // Taking the card out and leaving null keeps a later potion from reviving the same one again.
  // When the whole party is treated, the chosen card isn't needed and may be null.
  CharacterCard* chosen = std::exchange(deadCharacterCardToRevive, nullptr).Get();
  if (!wholeParty && !chosen) return Log::Error("Resurrection Potion didn't have anything to revive.");
  for (CharacterCard* card : wholeParty ? FillTempCharacterList(true, false) : std::vector{chosen}) {
    if (!card->DoesCharacterExist()) continue;
    card->characterOnCard->ResurrectAndSetLifeAndBarrierTo(amount);
    card->UpdateCard();
    AbilityDatabase::GainSkillExp(SkillId::kItemLore, ExpGainAmountType::High, *card);
    RunReport().AddRevives(1);
  }
}

// Does nothing for a dead user or a belt without an offensive item.
void DungeonManager::UseOffensiveUtilityItem(CharacterCard& card) {
  if (!card.ExistsAndIsAlive()) return;
  const EquipPtr item = dungeonUtilityLoadout.GetOffensiveItem();
  if (!item) return;
  UseOffensiveUtilityItemNow(card, *item);
  RefreshBeltOnScreen();
}

// The item must carry an ability, which is dereferenced for each target. An effectiveness of 40
// becomes a power bonus of 0.04.
void DungeonManager::UseOffensiveUtilityItemNow(CharacterCard& card, const EquipItemObject& item) {
  const float powerBonus = static_cast<float>(item.GetUtilityItemEffectiveness()) / 1000;
  for (const Ref<CharacterCard>& enemy : BattleManager::Instance->GetEnemyCharacterCards()) {
    // Life is tested right before each use, so an enemy felled earlier in the loop is passed over.
    if (enemy->ExistsAndIsAlive()) AbilityDatabase::Instance->UseAbility(*item.GetAbility(), powerBonus, card, *enemy);
  }
  // Called once after the loop, so the item counts as one use however many enemies it struck.
  UseUtilityItem(&item, card, false);
}

void DungeonManager::UseRandomItemForFree(CharacterCard& card) {
  const EquipPtr item = dungeonUtilityLoadout.GetRandomItemForFree();
  if (!item) return;
  if (DungeonUtilityLoadout::IsOffensiveItem(*item)) return UseOffensiveUtilityItemNow(card, *item);
  // No fallen member was put aside on this path, so a random dead ally is chosen now. If there is
  // none, ReviveWithPotion logs an error unless the potion is shared.
  if (item->GetSubItemType() == SubItemType::ResurrectionPotion) {
    deadCharacterCardToRevive = BattleManager::Instance->GetRandomDeadAlly();
  }
  UseUtilityItem(item.get(), card, true);
}

void DungeonManager::RestoreRandomItemUse() {
  dungeonUtilityLoadout.GainQuantityForRandomUtilityItem();
  RefreshBeltOnScreen();
}

void DungeonManager::CheckGainUtilityUseOnKillPerk() {
  const int holders = DoesSomeoneInThePartyHavePerk(PerkId::kItemLore4);
  // Holders add up: three of them give a chance of 0.45 for each roll.
  if (holders > 0 && Helper::RollChance(kUseOnKillChancePerHolder * static_cast<float>(holders)))
    RestoreRandomItemUse();
}

// Each filled slot rolls by its own item's stat, so one call can restore uses in several slots or
// in none.
void DungeonManager::RollToGainUseOnUtilitiesWithStat(std::string_view statID) {
  for (int slot = 0; slot < Count(dungeonUtilityLoadout.slots); ++slot) {
    const EquipPtr& item = dungeonUtilityLoadout.slots[slot].item;
    if (!item || !Helper::RollChance(item->GetBonusStat(statID))) continue;
    dungeonUtilityLoadout.GainQuantity(slot);
    RefreshBeltOnScreen();
  }
}

}  // namespace qm
