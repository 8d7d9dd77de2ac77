/*
 * Holds one constant table of facts about sub types and answers look-ups from it. The row order
 * doubles as the inventory sort order, and a row's index is the position that sort keys store.
 * Small builder functions fill the rows, so that each family states only what differs. Both
 * look-ups search by sub type, and a type without a row gets the position past the end and blank
 * traits.
 */
#include "items/sub_item_types.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "guild/ids/guild_upgrade_ids.h"

namespace qm {
namespace {

constexpr std::string_view kWeaponDrops = GuildUpgradeId::kWeaponDropRate;
constexpr std::string_view kUtilityDrops = GuildUpgradeId::kUtilityDropRate;

// One word serves as both the rule name and the name key. Without a third argument no guild
// upgrade raises the drop rate, as for Knuckle, the offhands, the cloaks and the rings.
constexpr SubItemTypeTraits Gear(SubItemType type, std::string_view word, std::string_view dropRateUpgrade = {}) {
  return {type, word, word, dropRateUpgrade};
}

// Head, body, hands and feet of one weight share a word, so a rule that names "LightArmor" covers
// all four, and the typeID alone can't tell them apart. A weight other than light or medium gets
// the heavy word.
constexpr SubItemTypeTraits Armour(SubItemType type, ArmorType armorType) {
  const std::string_view word = armorType == ArmorType::LightArmor    ? "LightArmor"
                                : armorType == ArmorType::MediumArmor ? "MediumArmor"
                                                                      : "HeavyArmor";
  return {type, word, word, GuildUpgradeId::kArmorDropRate, armorType};
}

// Takes the two words separately because they can differ: RevitalizationPotion has its own name as
// typeID but "GreenPotion" as nameWord, and Firebombs differ in a capital letter. Neither can be
// derived from the other.
constexpr SubItemTypeTraits Utility(SubItemType type, std::string_view typeID, std::string_view nameWord,
                                    std::string_view useCondition, std::string_view dropRateUpgrade = {}) {
  return {type, typeID, nameWord, dropRateUpgrade, ArmorType::NONE, useCondition};
}

// Moving a row changes how inventories sort. The order is not that of the enum's numbers: Knuckle
// is 107 there but stands second here. A new sub type needs one row; a second row for the same
// type would never be found, as the search stops at the first. The materials at the end set only
// the type and typeID, and so keep an empty nameWord.
constexpr SubItemTypeTraits kSubItemTypeTraits[] = {
    Gear(SubItemType::Sword, "Sword", kWeaponDrops),
    Gear(SubItemType::Knuckle, "Knuckle"),
    Gear(SubItemType::Axe, "Axe", kWeaponDrops),
    Gear(SubItemType::Katana, "Katana", kWeaponDrops),
    Gear(SubItemType::Club, "Club", kWeaponDrops),
    Gear(SubItemType::Staff, "Staff", kWeaponDrops),
    Gear(SubItemType::Dagger, "Dagger", kWeaponDrops),
    Gear(SubItemType::Lance, "Lance", kWeaponDrops),

    Gear(SubItemType::Buckler, "Buckler"),
    Gear(SubItemType::Shield, "Shield"),
    Gear(SubItemType::Tome, "Tome"),
    Gear(SubItemType::Orb, "Orb"),
    Gear(SubItemType::Lantern, "Lantern"),

    Armour(SubItemType::LightArmorHead, ArmorType::LightArmor),
    Armour(SubItemType::LightArmorBody, ArmorType::LightArmor),
    Armour(SubItemType::LightArmorHands, ArmorType::LightArmor),
    Armour(SubItemType::LightArmorFeet, ArmorType::LightArmor),
    Armour(SubItemType::MediumArmorHead, ArmorType::MediumArmor),
    Armour(SubItemType::MediumArmorBody, ArmorType::MediumArmor),
    Armour(SubItemType::MediumArmorHands, ArmorType::MediumArmor),
    Armour(SubItemType::MediumArmorFeet, ArmorType::MediumArmor),
    Armour(SubItemType::HeavyArmorHead, ArmorType::HeavyArmor),
    Armour(SubItemType::HeavyArmorBody, ArmorType::HeavyArmor),
    Armour(SubItemType::HeavyArmorHands, ArmorType::HeavyArmor),
    Armour(SubItemType::HeavyArmorFeet, ArmorType::HeavyArmor),

    Gear(SubItemType::MagicCloak, "MagicCloak"),
    Gear(SubItemType::QuickCape, "QuickCape"),
    Gear(SubItemType::ProtectiveMantle, "ProtectiveMantle"),
    Gear(SubItemType::IvoryRing, "IvoryRing"),
    Gear(SubItemType::GoldRing, "GoldRing"),
    Gear(SubItemType::CrystalRing, "CrystalRing"),

    Utility(SubItemType::RegenerationPotion, "RedPotion", "RedPotion", "ItemRegenerationPotionUseCondition",
            kUtilityDrops),
    Utility(SubItemType::RestorationPotion, "BluePotion", "BluePotion", "ItemRestorationPotionUseCondition",
            kUtilityDrops),
    Utility(SubItemType::RejuvinationPotion, "PurplePotion", "PurplePotion", "ItemRejuvinationPotionUseCondition",
            kUtilityDrops),
    Utility(SubItemType::RevitalizationPotion, "RevitalizationPotion", "GreenPotion",
            "itemRevitalizationPotionUseCondition"),
    Utility(SubItemType::ResurrectionPotion, "WhitePotion", "WhitePotion", "itemResurrectionPotionUseCondition",
            kUtilityDrops),
    Utility(SubItemType::ThievesTools, "ThievesTools", "ThievesTools", "itemThievesToolsUseCondition", kUtilityDrops),
    Utility(SubItemType::ThrowingKnives, "ThrowingKnives", "ThrowingKnives", "ItemThrowingWeaponUseCondition"),
    Utility(SubItemType::Firebombs, "Firebombs", "FireBombs", "ItemThrowingWeaponUseCondition"),
    Utility(SubItemType::Icebombs, "Icebombs", "IceBombs", "ItemThrowingWeaponUseCondition"),

    {SubItemType::Leaf, "Leaf"},
    {SubItemType::Hide, "Hide"},
    {SubItemType::Ore, "Ore"},
    {SubItemType::CrystalA, "CrystalA"},
    {SubItemType::CrystalB, "CrystalB"},
    {SubItemType::CrystalC, "CrystalC"},
    {SubItemType::ChromaticDust, "ChromaticDust"},
    {SubItemType::GoldenAcorn, "GoldenAcorn"},
};

}  // namespace

std::span<const SubItemTypeTraits> AllSubItemTypeTraits() { return kSubItemTypeTraits; }

int GetSortPosition(SubItemType subItemType) {
  // The distance from the start of the table is the index: Sword gives 0 and LightArmorHead 13. A
  // failed search returns the end, which makes the result the number of rows, 48, so callers must
  // check it before indexing.
  return static_cast<int>(std::ranges::find(kSubItemTypeTraits, subItemType, &SubItemTypeTraits::subItemType) -
                          kSubItemTypeTraits);
}

const SubItemTypeTraits& GetSubItemTypeTraits(SubItemType subItemType) {
  // Static, so that the reference returned below stays valid after the call.
  static constexpr SubItemTypeTraits kNone;
  const int position = GetSortPosition(subItemType);
  return HasIndex(kSubItemTypeTraits, position) ? kSubItemTypeTraits[position] : kNone;
}

}  // namespace qm
