#pragma once

#include "engine/core/id_list.h"

/// The achievements that code names.
namespace qm::AchievementId {

// clang-format off
#define QM_ACHIEVEMENT_IDS(ID) \
  ID(kRich, "Rich") \
  ID(kGottaGoFast, "GottaGoFast") \
  ID(kLearnedMortal, "LearnedMortal") \
  ID(kVeteranSoul, "VeteranSoul") \
  ID(kPerfectBeing, "PerfectBeing") \
  ID(kWithGreatPower, "WithGreatPower") \
  ID(kAscended, "Ascended") \
  ID(kReadyToDive, "ReadyToDive") \
  ID(kJustInCase, "JustInCase") \
  ID(kReadyForAnything, "ReadyForAnything") \
  ID(kMasterworksAll, "MasterworksAll") \
  ID(kJunk, "Junk") \
  ID(kSpent, "Spent") \
  ID(kRoller, "Roller") \
  ID(kMonsterFan, "MonsterFan") \
  ID(kLegendaryFind, "LegendaryFind") \
  ID(kArchitect, "Architect") \
  ID(kWelcomeBack, "WelcomeBack") \
  ID(kIronMaiden, "IronMaiden") \
  ID(kFlyswatter, "Flyswatter") \
  ID(kNope, "Nope") \
  ID(kRaider, "Raider") \
  ID(kNowImTheBoss, "NowImTheBoss") \
  ID(kMainCharacter, "MainCharacter") \
  ID(kVantorel, "Vantorel") \
  ID(kDungeon1, "Dungeon1") \
  ID(kDungeon2, "Dungeon2") \
  ID(kDungeon3, "Dungeon3") \
  ID(kDungeon4, "Dungeon4") \
  ID(kDungeon5, "Dungeon5") \
  ID(kDungeon6, "Dungeon6") \
  ID(kDungeon7, "Dungeon7") \
  ID(kDungeon8, "Dungeon8") \
  ID(kDungeon9, "Dungeon9") \
  ID(kDungeon10, "Dungeon10") \
  ID(kDungeon11, "Dungeon11") \
  ID(kDungeon12, "Dungeon12") \
  ID(kDungeon13, "Dungeon13") \
  ID(kASecret, "ASecret") \
  ID(kWonderland, "Wonderland") \
  ID(kGroundhogDungeon, "GroundhogDungeon") \
  ID(kWhatLock, "WhatLock") \
  ID(kWhatTrap, "WhatTrap") \
  ID(kABetrayal, "ABetrayal") \
  ID(kSecondHome, "SecondHome") \
  ID(kSendOff, "SendOff") \
  ID(kComeBack, "ComeBack") \
  ID(kPilgrimage, "Pilgrimage") \
  ID(kOpenTheMists, "OpenTheMists") \
  ID(kFirstQuest, "FirstQuest") \
  ID(kTownHelper, "TownHelper") \
  ID(kYoureIn, "YoureIn") \
  ID(kBuilder, "Builder") \
  ID(kArtisan, "Artisan") \
  ID(kMayor, "Mayor") \
  ID(kPolytheist, "Polytheist") \
  ID(kCanonParty, "CanonParty") \
  ID(kMonsterExpert, "MonsterExpert")
// clang-format on
QM_ID_LIST(QM_ACHIEVEMENT_IDS);

}  // namespace qm::AchievementId
