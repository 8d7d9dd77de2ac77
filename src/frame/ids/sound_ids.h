#pragma once

#include "engine/core/id_list.h"

/// The sound effects that code names.
namespace qm::SoundId {

// clang-format off
#define QM_SOUND_IDS(ID) \
  ID(kAbilityActivatedWhack, "abilityactivatedwhack") \
  ID(kAbilityBonk, "abilitybonk") \
  ID(kAbilityHaste, "abilityhaste") \
  ID(kAbilityIceBlade, "abilityiceblade") \
  ID(kAbilityNegativeEffect, "abilitynegativeeffect") \
  ID(kAbilitySteal, "abilitysteal") \
  ID(kAchievementGet, "achievementget") \
  ID(kAscend, "ascend") \
  ID(kBlockAttack, "blockattack") \
  ID(kBootStomp1, "bootstomp1") \
  ID(kBuildBuilding, "buildbuilding") \
  ID(kBuy, "buy") \
  ID(kCharacterDeath, "characterdeath") \
  ID(kCloseBook, "closebook") \
  ID(kCompleteQuest, "completequest") \
  ID(kDialogueTextType, "dialogueTextType") \
  ID(kDiceRoll, "diceroll") \
  ID(kEquip, "equip") \
  ID(kEquipUpgrade1, "equipupgrade1") \
  ID(kEquipUpgrade2, "equipupgrade2") \
  ID(kExplosion1, "explosion1") \
  ID(kFacilityDoorOpen, "facilitydooropen") \
  ID(kGodShrinePlusUpgrade, "godshrineplusupgrade") \
  ID(kGodShrineStatReset, "godshrinestatreset") \
  ID(kGodShrineStatUpgrade, "godshrinestatupgrade") \
  ID(kGodVeinActivate, "godveinactivate") \
  ID(kGotLegendary, "gotlegendary") \
  ID(kGuildLevelUp, "guildlevelup") \
  ID(kHit, "hit") \
  ID(kLockedChest, "lockedchest") \
  ID(kLockPicking, "lockpicking") \
  ID(kLostBattle, "lostbattle") \
  ID(kMenuPress, "menupress") \
  ID(kMenuSelect, "menuselect") \
  ID(kMimicSpawn, "mimicspawn") \
  ID(kMistGateOpen, "mistgateopen") \
  ID(kNextQuestBoard, "nextquestboard") \
  ID(kOldHouseLightning, "oldhouselightning") \
  ID(kOpenBook, "openbook") \
  ID(kSecretFound, "secretfound") \
  ID(kTakeQuest, "takequest") \
  ID(kTitleStart, "titlestart") \
  ID(kTrapSprung, "trapsprung") \
  ID(kTurnPage, "turnpage") \
  ID(kUniqueKillChance, "uniquekillchance") \
  ID(kUnlocking, "unlocking") \
  ID(kUsePotion, "usepotion") \
  ID(kWonBattle, "wonbattle")
// clang-format on
QM_ID_LIST(QM_SOUND_IDS);

}  // namespace qm::SoundId
