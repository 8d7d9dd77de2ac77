/// Picking locks, disarming traps, and setting them off.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/cards/character_card.h"
#include "dungeons/belt/utility_bonuses.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "engine/core/log.h"
#include "frame/extensions.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Taken off the chance to pick a lock for each dungeon tier, so tier 4 costs 0.2. Disarming a trap
// passes a difficulty of 0 instead.
constexpr float kLockDifficultyPerTier = 0.05f;
// With the ceiling below, this keeps some doubt in each security roll: one in ten succeeds at the
// worst and one in ten fails at the best.
constexpr float kLeastSecurityChance = 0.1f;
constexpr float kGreatestSecurityChance = 0.9f;
constexpr float kSecurityHealPerHolder = 0.05f;
constexpr float kStuckTrapChancePerHolder = 0.2f;
constexpr int kChestItemsPerHolder = 2;
constexpr int kTrapExpPerArmorPiece = 3;
// Stands in for the dodge roll of a member who wears the no-trap-damage effect. It still goes
// through the ordinary comparison in SpringTrapOn, so it only works while trap difficulties stay
// below it.
constexpr int kUnfailingDodge = 99'999'999;

// Shared by picked locks and disarmed traps. The life restored grows with the living holders of
// the perk, so two of them give 0.1, and without a holder only the skill experience is paid.
void RewardSecuritySuccess() {
  if (const int holders = DungeonManager::DoesSomeoneInThePartyHavePerk(PerkId::kSecurity1)) {
    DungeoningMenu::Instance->RestoreLifeAndBarrierToEntirePartyByPercent(
        static_cast<float>(holders) * kSecurityHealPerHolder, 0);
  }
  DungeonManager::GainPartySkillExp(SkillId::kSecurity, ExpGainAmountType::High);
}

void LearnFromSecurityFailure() {
  DungeonManager::Instance->GetMasteryExp(ExpGainAmountType::Little);
  DungeonManager::GainPartySkillExp(SkillId::kSecurity, ExpGainAmountType::Little);
}

// Agility of 0 or less rolls 0 without asking for a random number from an empty or reversed range.
// The perk takes the better of two rolls, which raises the odds but not the highest possible
// result.
int RollTrapDodge(const Character& member) {
  const int agility = member.GetTotalStatInt(StatId::kAgility);
  const auto roll = [agility] { return agility > 0 ? Random::Range(0, agility) : 0; };
  int best = roll();
  if (member.HasPerkEquipped(PerkId::kPurrkin1)) best = std::max(best, roll());
  return member.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kNoTrapDamage) ? kUnfailingDodge : best;
}

// Pays each armor skill by the number of pieces worn of its type: two light pieces and one heavy
// give 6 to light armor, 3 to heavy and nothing to medium. Empty equipment slots are null and are
// passed over.
void GainTrapArmorExp(const CharacterCard& card) {
  constexpr std::pair<ArmorType, std::string_view> kArmorSkills[] = {{ArmorType::LightArmor, SkillId::kLightArmor},
                                                                     {ArmorType::MediumArmor, SkillId::kMediumArmor},
                                                                     {ArmorType::HeavyArmor, SkillId::kHeavyArmor}};
  for (const auto& [armorType, skillID] : kArmorSkills) {
    int exp = 0;
    for (const EquipPtr& piece : card.characterOnCard->equippedEquipment) {
      if (piece && piece->GetEquipArmorType() == armorType) exp += kTrapExpPerArmorPiece;
    }
    if (exp > 0) AbilityDatabase::GainSkillExp(skillID, ExpGainAmountType::Little, card, exp);
  }
}

void SpringTrapOn(CharacterCard& card, const DungeonEvent& trap) {
  const int roll = RollTrapDodge(*card.characterOnCard);
  Log::Info("dodgeRoll: {} trapDifficulty: {}", roll, trap.trapAgilityDifficulty);
  // A tie counts as a dodge, so a trap of difficulty 0 misses even a member who rolls 0. A dodge
  // ends here, before damage, armor experience or the chance to regain belt uses.
  if (roll >= trap.trapAgilityDifficulty) {
    AbilityDatabase::GainSkillExp(SkillId::kDodge, ExpGainAmountType::High, card);
    return card.ShowNumber(0, DisplayNumberType::Miss);
  }
  AbilityDatabase::GainSkillExp(SkillId::kDodge, ExpGainAmountType::Little, card);
  const DamageResult damage = card.characterOnCard->TakeDamage(trap.trapDamage, trap.trapDamageType);
  GainTrapArmorExp(card);
  DungeonManager::Instance->RollToGainUseOnUtilitiesWithStat(StatId::kChanceToGainUseDamageTaken);
  card.PlayAnimation(CardAnimation::Hurt);
  card.ShowNumber(Extensions::ToCappedInt(damage.dealt), DisplayNumberType::Damage);
  card.UpdateCard();
}

}  // namespace

void DungeonManager::StartLockpickAttemptEvent(DungeonEventObject& marker) {
  dungeonRoamer->StopRoamer();
  // RollSecurity and the steps after it find their event through this pointer, so the marker has
  // to stay alive until the attempt is settled.
  currentDungeonEventObject = &marker;
  const int holders = DoesSomeoneInThePartyHavePerk(PerkId::kSecurity5);
  // Each roll takes one off before its failure is judged, hence the extra one. A single holder
  // starts at 2: the first failure leaves 1 and allows a retry, the second leaves 0 and ends it.
  // Without a holder the first failure is final.
  lockpickFailedRetryAttempts = holders > 0 ? holders + 1 : 0;
  // Nothing is rolled yet. The attempt is made when the timer of this message runs out and the
  // message panel calls AttemptLockpickChance.
  Announce(ImportantDungeonMessageType::LockedEventHasTools);
}

void DungeonManager::StartHasNoLockpickEvent() {
  dungeonRoamer->StopRoamer();
  GetMasteryExp(ExpGainAmountType::Little);
  Announce(ImportantDungeonMessageType::LockedEventNoTools);
}

bool DungeonManager::RollSecurity(float difficulty) {
  // Whether a use is spent depends on the count as it stood before this roll, so this call must
  // come before the next line lowers it.
  const float toolsBonus = UseThievesToolsUtilityItem(lockpickFailedRetryAttempts <= 0);
  lockpickFailedRetryAttempts = std::max(lockpickFailedRetryAttempts - 1, 0);
  const float baseChance = currentDungeonEventObject->GetDungeonEvent().baseSecurityChance;
  // With 0.3 from the party, a base of 0.4 and a tier 3 lock worth 0.15, the chance is 0.55. The
  // limits apply to the finished sum, so a large bonus can still offset difficulty before it is
  // cut.
  const float chance = std::clamp(toolsBonus + baseChance - difficulty, kLeastSecurityChance, kGreatestSecurityChance);
  Log::Info("totalSecurityChance: {} thievesToolsSecurityChance: {} eventBaseSecurityChance: {}", chance, toolsBonus,
            baseChance);
  return Helper::RollChance(chance);
}

void DungeonManager::AttemptLockpickChance() {
  if (RollSecurity(kLockDifficultyPerTier * static_cast<float>(currentDungeon->dungeonTier))) {
    GetMasteryExp(ExpGainAmountType::High);
    Announce(ImportantDungeonMessageType::LockedEventUnlockSuccess);
    RunReport().AddChestsUnlocked(1);
    RewardSecuritySuccess();
    return Achieve(AchievementId::kWhatLock);
  }
  if (lockpickFailedRetryAttempts > 0) {
    // Announcing the same message again is what makes the retry: its timer leads back into
    // AttemptLockpickChance, with one try fewer.
    Announce(ImportantDungeonMessageType::LockedEventHasTools);
  } else {
    Announce(ImportantDungeonMessageType::LockedEventUnlockFail);
    FadeCurrentDungeonEventObject(false);
  }
  LearnFromSecurityFailure();
}

// Runs when the success message closes. The extra items, two for each living holder, must be added
// before TriggerEvent starts the chest's event.
void DungeonManager::TriggerUnlockedCurrentDungeonEventObject() {
  DungeonEventObject& marker = *currentDungeonEventObject;
  if (marker.GetDungeonEvent().eventType == DungeonEventType::Chest) {
    marker.AddExtraChestItems(kChestItemsPerHolder * DoesSomeoneInThePartyHavePerk(PerkId::kSecurity4));
  }
  marker.TriggerEvent();
}

void DungeonManager::AttemptTrapDisarming() {
  if (RollSecurity(0)) {
    GetMasteryExp(ExpGainAmountType::High);
    Announce(ImportantDungeonMessageType::TrapDisarmed);
    RunReport().AddTrapsDisarmed(1);
    FadeCurrentDungeonEventObject(false);
    return RewardSecuritySuccess();
  }
  const int jammers = DoesSomeoneInThePartyHavePerk(PerkId::kSecurity2);
  if (lockpickFailedRetryAttempts > 0) {
    // The trap can only jam once the retries are used up. Three holders give a chance of 0.6, and
    // five or more make it certain.
    Announce(ImportantDungeonMessageType::TrapDisarming);
  } else if (jammers > 0 && Helper::RollChance(kStuckTrapChancePerHolder * static_cast<float>(jammers))) {
    Announce(ImportantDungeonMessageType::TrapDidNotSpring);
    FadeCurrentDungeonEventObject(true);
  } else {
    // This can kill members or the whole party, and the learning from failure below still follows
    // it.
    SpringTrap();
  }
  LearnFromSecurityFailure();
}

// Runs after the message of a disarmed trap closes. With a holder of the perk the party is given
// loot, and only the other branch sets the roamer walking again from here.
void DungeonManager::TrapDisarmed() {
  if (DoesSomeoneInThePartyHavePerk(PerkId::kSecurity4) > 0) {
    GetMasteryExp(ExpGainAmountType::Normal);
    const float dropRate = GetDungeonUpgradeEffectStat(DungeonUpgradeId::kDropRate);
    GiveDungeonLoot(dropRate, 0, GetPartyMagicFind(), dropRate);
  } else {
    dungeonRoamer->ResumeRoamer();
  }
  Achieve(AchievementId::kWhatTrap);
}

void DungeonManager::SpringTrap() {
  Announce(ImportantDungeonMessageType::TrapSprung);
  RunReport().AddTrapsSprung(1);
  RollTriggeredTrap();
  // The fade comes last because RollTriggeredTrap still reads the trap's values from the current
  // event object.
  FadeCurrentDungeonEventObject(true);
}

void DungeonManager::RollTriggeredTrap() {
  const DungeonEvent& trap = currentDungeonEventObject->GetDungeonEvent();
  for (CharacterCard* card : LivingPartyCards()) SpringTrapOn(*card, trap);
  // Checked once after everyone has been through the trap, so each member gets a roll even if
  // those before them fell.
  CheckPartyWipe();
}

// Returns the party's whole contribution to a security roll and not just that of the tools. The
// members' own security chance counts even when the belt holds no tools; spendUse tells the belt
// whether this attempt costs a use.
float DungeonManager::UseThievesToolsUtilityItem(bool spendUse) {
  const EquipPtr tools = dungeonUtilityLoadout.GetFirstItemOfEquipType(SubItemType::ThievesTools, spendUse);
  GainPartySkillExp(SkillId::kItemLore, ExpGainAmountType::Normal);
  if (tools) GiveUtilityItemPartyBonuses(*tools);
  DungeoningMenu::Instance->UpdateMenu();

  float security = 0;
  float itemMastery = 0;
  for (const CharacterCard* card : LivingPartyCards()) {
    security += card->characterOnCard->GetTotalStatFloat(StatId::kSecurityChance);
    itemMastery += card->characterOnCard->GetTotalStatFloat(StatId::kItemMastery);
  }
  // Integer division drops the remainder: 199 counts as 1 and 99 as 0. Item mastery, summed over
  // the party, multiplies only this part and not the members' own security chance.
  const int wholeHundreds = tools ? tools->GetUtilityItemEffectiveness() / 100 : 0;
  return security + (1 + itemMastery) * static_cast<float>(wholeHundreds);
}

}  // namespace qm
