/*
 * Fixes the vocabulary that the item code shares: kinds of item, worn slots, armor weights, sub
 * types and the tier limit. Each enum is followed by a list of its member names, so a new member
 * has to be entered in both. Sub types are numbered in spaced blocks, one for each family, which
 * leaves free numbers between them for additions.
 */
#pragma once

#include "engine/core/enum_names.h"

namespace qm {

enum class ItemType { Unassigned, Consumable, Equipment, Currency, Material };
QM_ENUM_NAMES(ItemType, Unassigned, Consumable, Equipment, Currency, Material);

/// Where a piece is worn. `ALL` means "any slot" to generators and filters.
enum class EquipSlot { ALL, Weapon, Offhand, Head, Body, Hands, Feet, Back, Accessory, Utility };
QM_ENUM_NAMES(EquipSlot, ALL, Weapon, Offhand, Head, Body, Hands, Feet, Back, Accessory, Utility);

enum class ArmorType { NONE = 0, LightArmor = 100, MediumArmor = 200, HeavyArmor = 300 };
QM_ENUM_NAMES(ArmorType, NONE, LightArmor, MediumArmor, HeavyArmor);

enum class SubItemTypeGroup { Weapons, Armor, Accessories, Utilities };
QM_ENUM_NAMES(SubItemTypeGroup, Weapons, Armor, Accessories, Utilities);

/// Saves hold both the names and the numbers of these, so neither may change.
enum class SubItemType {
  NONE = 0,

  // Members without a number count up from the one before: Katana is 101 and Knuckle 107. A member
  // put in mid-run would shift the unnumbered ones behind it, so a new one belongs at the end of a
  // run or needs its own number.
  Sword = 100,
  Katana,
  Dagger,
  Club,
  Staff,
  Lance,
  Axe,
  Knuckle,

  Buckler = 500,
  Shield,
  Lantern,
  Tome,
  Orb,

  // Tens give the body part and units the weight, light 0 to heavy 2: HeavyArmorHands is 1022.
  LightArmorBody = 1000,
  MediumArmorBody,
  HeavyArmorBody,
  LightArmorHead = 1010,
  MediumArmorHead,
  HeavyArmorHead,
  LightArmorHands = 1020,
  MediumArmorHands,
  HeavyArmorHands,
  LightArmorFeet = 1030,
  MediumArmorFeet,
  HeavyArmorFeet,

  QuickCape = 1500,
  ProtectiveMantle,
  MagicCloak,

  GoldRing = 2000,
  CrystalRing,
  IvoryRing,

  RegenerationPotion = 10000,
  RejuvinationPotion,
  ResurrectionPotion,
  RestorationPotion,
  RevitalizationPotion,
  ThievesTools = 10010,
  Firebombs = 10100,
  Icebombs,
  ThrowingKnives,

  Ore = 20000,
  Hide,
  Leaf,
  CrystalA,
  CrystalB,
  CrystalC,
  ChromaticDust = 20100,
  GoldenAcorn,
};
QM_ENUM_NAMES(SubItemType, NONE, Sword, Katana, Dagger, Club, Staff, Lance, Axe, Knuckle, Buckler, Shield, Lantern,
              Tome, Orb, LightArmorBody, MediumArmorBody, HeavyArmorBody, LightArmorHead, MediumArmorHead,
              HeavyArmorHead, LightArmorHands, MediumArmorHands, HeavyArmorHands, LightArmorFeet, MediumArmorFeet,
              HeavyArmorFeet, QuickCape, ProtectiveMantle, MagicCloak, GoldRing, CrystalRing, IvoryRing,
              RegenerationPotion, RejuvinationPotion, ResurrectionPotion, RestorationPotion, RevitalizationPotion,
              ThievesTools, Firebombs, Icebombs, ThrowingKnives, Ore, Hide, Leaf, CrystalA, CrystalB, CrystalC,
              ChromaticDust, GoldenAcorn);

/// Tiers run from 1 to this; every per-tier list has this many entries.
inline constexpr int kHighestTier = 13;

}  // namespace qm
