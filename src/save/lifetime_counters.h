/*
 * Holds the guild's running totals as plain 64-bit integers and ties each one to the attribute
 * name it is saved under. Code that treats all counters alike walks the table and reaches each
 * value through a member pointer, so writing and reading a save share one list of names. The
 * struct says what is counted, the table says what is stored, and a compile-time check keeps the
 * two equally long. A new counter therefore takes two edits, a member and a row.
 */
#pragma once

#include <cstdint>

namespace qm {

/// The guild's lifetime statistics.
struct LifetimeCounters {
  // The zeros matter when a game is loaded: the reader leaves a field alone when its attribute is
  // absent or does not parse, so a save without a given counter starts it from 0.
  int64_t guildDataTotalDungeonTime = 0;
  int64_t guildDataTotalDungeonRuns = 0;
  int64_t guildDataTotalDungeonFloors = 0;
  int64_t guildDataTotalDungeonSuccesses = 0;
  int64_t guildDataTotalDungeonFailures = 0;
  int64_t guildDataTotalDungeonLevelUps = 0;
  int64_t guildDataTotalDungeonExp = 0;
  int64_t guildDataTotalDungeonEvents = 0;
  int64_t guildDataTotalSecretEvents = 0;
  int64_t guildDataTotalEncounters = 0;
  int64_t guildDataTotalAmbushes = 0;
  int64_t guildDataTotalAdvantages = 0;
  int64_t guildDataTotalChestsOpened = 0;
  int64_t guildDataTotalChestsUnlocked = 0;
  int64_t guildDataTotalMimicsFound = 0;
  int64_t guildDataTotalTrapsDisarmed = 0;
  int64_t guildDataTotalTrapsSprung = 0;
  int64_t guildDataTotalTreasureFloors = 0;
  int64_t guildDataTotalItemsGained = 0;
  int64_t guildDataTotalLegendariesFound = 0;
  int64_t guildDataTotalBossKills = 0;
  int64_t guildDataTotalEliteKills = 0;
  int64_t guildDataTotalKills = 0;
  int64_t guildDataTotalDeaths = 0;
  int64_t guildDataTotalRevives = 0;
  int64_t guildDataTotalDamageDealt = 0;
  int64_t guildDataTotalDamageTaken = 0;
  int64_t guildDataTotalHealing = 0;
  int64_t guildDataTotalCrits = 0;
  int64_t guildDataTotalAbilityUses = 0;
  int64_t guildDataTotalBlocks = 0;
  int64_t guildDataTotalDodges = 0;
  int64_t guildDataTotalMisses = 0;
  int64_t guildDataTotalStatusesGained = 0;
  int64_t guildDataTotalSkillLevelUps = 0;
  int64_t guildDataTotalSkillExpGained = 0;
  int64_t guildDataTotalCurrencyGained = 0;
  int64_t guildDataTotalCurrencySpent = 0;
  int64_t guildDataTotalEquipmentUpgrades = 0;
  int64_t guildDataTotalUtilityUses = 0;
};

using LifetimeCounter = int64_t LifetimeCounters::*;

// One row of the table. The pointer to member is bound to no particular object:
// `game.*counter.member` picks out the counter in whichever game stands on the left, and the
// result can be read or assigned.
struct LifetimeCounterField {
  /// The attribute that holds the counter in a save.
  const char* name;
  // Also applies to a type derived from `LifetimeCounters`, which is how the save document uses it
  // on a `GameState`.
  LifetimeCounter member;
};

// Row order is the order in which the attributes are written. Reading goes by name, so rows can be
// moved freely, but a changed string no longer matches the saves already made and their count for
// it would load as 0. Two rows must not share a name, since both would be read from the same
// attribute.
inline constexpr LifetimeCounterField kLifetimeCounters[] = {
    {"guildDataTotalDungeonTime", &LifetimeCounters::guildDataTotalDungeonTime},
    {"guildDataTotalDungeonRuns", &LifetimeCounters::guildDataTotalDungeonRuns},
    {"guildDataTotalDungeonFloors", &LifetimeCounters::guildDataTotalDungeonFloors},
    {"guildDataTotalDungeonSuccesses", &LifetimeCounters::guildDataTotalDungeonSuccesses},
    {"guildDataTotalDungeonFailures", &LifetimeCounters::guildDataTotalDungeonFailures},
    {"guildDataTotalDungeonLevelUps", &LifetimeCounters::guildDataTotalDungeonLevelUps},
    {"guildDataTotalDungeonExp", &LifetimeCounters::guildDataTotalDungeonExp},
    {"guildDataTotalDungeonEvents", &LifetimeCounters::guildDataTotalDungeonEvents},
    {"guildDataTotalSecretEvents", &LifetimeCounters::guildDataTotalSecretEvents},
    {"guildDataTotalEncounters", &LifetimeCounters::guildDataTotalEncounters},
    {"guildDataTotalAmbushes", &LifetimeCounters::guildDataTotalAmbushes},
    {"guildDataTotalAdvantages", &LifetimeCounters::guildDataTotalAdvantages},
    {"guildDataTotalChestsOpened", &LifetimeCounters::guildDataTotalChestsOpened},
    {"guildDataTotalChestsUnlocked", &LifetimeCounters::guildDataTotalChestsUnlocked},
    {"guildDataTotalMimicsFound", &LifetimeCounters::guildDataTotalMimicsFound},
    {"guildDataTotalTrapsDisarmed", &LifetimeCounters::guildDataTotalTrapsDisarmed},
    {"guildDataTotalTrapsSprung", &LifetimeCounters::guildDataTotalTrapsSprung},
    {"guildDataTotalTreasureFloors", &LifetimeCounters::guildDataTotalTreasureFloors},
    {"guildDataTotalItemsGained", &LifetimeCounters::guildDataTotalItemsGained},
    {"guildDataTotalLegendariesFound", &LifetimeCounters::guildDataTotalLegendariesFound},
    {"guildDataTotalBossKills", &LifetimeCounters::guildDataTotalBossKills},
    {"guildDataTotalEliteKills", &LifetimeCounters::guildDataTotalEliteKills},
    {"guildDataTotalKills", &LifetimeCounters::guildDataTotalKills},
    {"guildDataTotalDeaths", &LifetimeCounters::guildDataTotalDeaths},
    {"guildDataTotalRevives", &LifetimeCounters::guildDataTotalRevives},
    {"guildDataTotalDamageDealt", &LifetimeCounters::guildDataTotalDamageDealt},
    {"guildDataTotalDamageTaken", &LifetimeCounters::guildDataTotalDamageTaken},
    {"guildDataTotalHealing", &LifetimeCounters::guildDataTotalHealing},
    {"guildDataTotalCrits", &LifetimeCounters::guildDataTotalCrits},
    {"guildDataTotalAbilityUses", &LifetimeCounters::guildDataTotalAbilityUses},
    {"guildDataTotalBlocks", &LifetimeCounters::guildDataTotalBlocks},
    {"guildDataTotalDodges", &LifetimeCounters::guildDataTotalDodges},
    {"guildDataTotalMisses", &LifetimeCounters::guildDataTotalMisses},
    {"guildDataTotalStatusesGained", &LifetimeCounters::guildDataTotalStatusesGained},
    {"guildDataTotalSkillLevelUps", &LifetimeCounters::guildDataTotalSkillLevelUps},
    {"guildDataTotalSkillExpGained", &LifetimeCounters::guildDataTotalSkillExpGained},
    {"guildDataTotalCurrencyGained", &LifetimeCounters::guildDataTotalCurrencyGained},
    {"guildDataTotalCurrencySpent", &LifetimeCounters::guildDataTotalCurrencySpent},
    {"guildDataTotalEquipmentUpgrades", &LifetimeCounters::guildDataTotalEquipmentUpgrades},
    {"guildDataTotalUtilityUses", &LifetimeCounters::guildDataTotalUtilityUses},
};
// Compares rows with the int64_t values that fit in the struct: 40 rows against 320 / 8 = 40. A
// 41st member without a row gives 40 against 41 and stops the build. The division counts members
// only while each of them is an int64_t. Names are not compared, so the string and the member on a
// row have to be kept in step by hand.
static_assert(sizeof(kLifetimeCounters) / sizeof(LifetimeCounterField) == sizeof(LifetimeCounters) / sizeof(int64_t),
              "a counter that is missing from the table would not be saved");

}  // namespace qm
