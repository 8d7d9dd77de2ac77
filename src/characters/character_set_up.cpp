// How a Character starts out: the skills and kit of its race, a face, and for a monster the chance to be an elite.

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/race_ids.h"
#include "characters/ids/skill_ids.h"
#include "combat/abilities/ability_info.h"
#include "combat/ids/status_ids.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/extensions.h"
#include "items/equip_item_info.h"
#include "items/equip_maker.h"
#include "items/item_database.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kMainCharacterID = 1;
constexpr std::string_view kRacesOfEveryColor[] = {RaceId::kWoolkin, RaceId::kShellkin, RaceId::kImpkin};

// Each copy is created as an item of its own: an amount of 3 makes three items, each added with a
// count of 1. An amount of 0 adds nothing.
void StockInventory(const std::vector<StartingItem>& items) {
  for (const StartingItem& item : items) {
    for (int given = 0; given < item.amount; ++given) {
      SaveFile::Instance->inventory.AddItem(ItemDatabase::Instance->CreateItem(item.itemInfo->itemID), 1);
    }
  }
}

}  // namespace

// Skills come first because the roll for elite doubles the level they give.
void Character::SetUpCharacter(int overrideLevel) {
  ResetSkills();
  // A scratch monster is only read about, so it must come out the same each time.
  if (IsMonster() && !isEPClone && DungeonManager::Instance->IsInADungeon()) RollForElite();
  // Coming after the roll, a given level stands as it is and is not doubled, though an elite keeps
  // its mark.
  if (overrideLevel > 0) SetSkillLevel(SkillId::kLevel, overrideLevel);
  UpdateRacePerks(false);
  AddMarkerStatus(StatusId::kOkay);
  // The main character gets its kit only once the player has settled on a race.
  if (characterType == CharacterType::MainCharacter) {
    UpdateStats();
  } else {
    ApplyStartingStuff();
  }
  // Both branches above end in UpdateStats, so life and barrier are filled against fresh stats.
  SetLifeToFull();
  SetBarrierToFull();
}

void Character::ResetSkills() {
  skillAscends.Clear();
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList)
    skillLevels.Set(*skill, IsMonster() ? 0 : 1);
  // Increases are added to the base just set: an increase of 4 gives a character 5 and a monster
  // 4. A skill listed twice gets both increases.
  for (const SkillIncrease& increase : Race().skillIncreases) {
    const SkillInfo& skill = *increase.skillThatIncreases;
    skillLevels.Set(skill, skillLevels.Get(skill) + increase.increaseAmount);
  }
}

void Character::RollForElite() {
  if (!Helper::RollChance(DungeonManager::Instance->GetDungeonUpgradeEffectStat(DungeonUpgradeId::kEliteSpawnRate)))
    return;
  isElite = true;
  AddMarkerStatus(StatusId::kElite);
  // Multiplying by 2.0 works in double, so a huge level cannot overflow before it is capped. Level
  // 30 becomes 60; the next line holds the result between 1 and MaxLevel.
  const int doubled = Extensions::ToRoundedCappedInt(GetOverallLevel() * 2.0);
  SetSkillLevel(SkillId::kLevel, std::max(1, std::min(doubled, CharacterMaker::Instance->MaxLevel)));
}

// SetUpCharacter calls this for everyone but the main character, for whom it has to be called
// separately after the race is chosen.
void Character::ApplyStartingStuff() {
  EquipStartingAbilities();
  for (const StartingEquip& start : Race().startingEquipment) {
    EquipEquipment(EquipMaker::Instance->GenerateGenericSpecificEquip(*start.equipInfo));
  }
  if (characterType == CharacterType::MainCharacter) {
    StockInventory(Race().startingItems);
    // The main character has a fixed id. Once it is in the roster, FindUnusedCharacterID gives
    // others 2 or higher.
    characterID = kMainCharacterID;
  }
  // EquipEquipment updates the stats by itself but SetAbilitySlot does not, so a race without
  // starting equipment depends on this call.
  UpdateStats();
}

void Character::EquipStartingAbilities() {
  int slot = 0;
  // Either source fills the slots from 0 without gaps, and the random abilities replace those of
  // the race instead of joining them.
  if (CanRandomizeAbilities()) {
    for (const AbilityInfo* ability : DungeonManager::Instance->GetRandomEndlessDungeonAbilities()) {
      SetAbilitySlot(slot++, ability->abilityID);
    }
  } else {
    for (const StartingAbility& start : Race().startingAbilities) SetAbilitySlot(slot++, start.abilityInfo->abilityID);
  }
}

bool Character::CanRandomizeAbilities() const {
  // Leaving here keeps characters other than monsters from needing a DungeonManager at all.
  if (!IsMonster()) return false;
  const DungeonManager& run = *DungeonManager::Instance;
  // currentDungeon is tested before it is followed, and a race can opt out even in an endless
  // dungeon.
  return run.IsInADungeon() && run.currentDungeon && run.currentDungeon->endlessDungeon &&
         !Race().disallowRandomization;
}

void Character::CreateRandomFace() {
  const CharacterMaker& maker = *CharacterMaker::Instance;
  characterFaceNumber = Random::Range(0, RaceInfo::kFaceCount);
  // The listed races draw their first colour from the whole palette, the others from its natural
  // part at the front. at() throws if the palette is shorter than the index drawn. The other two
  // colours are free for every race.
  faceColorA = Contains(kRacesOfEveryColor, characterRaceID)
                   ? maker.GetRandomColorFromDatabase()
                   : maker.customizationColorDatabase.at(Random::Range(0, CharacterMaker::kNaturalColorCount));
  faceColorB = maker.GetRandomColorFromDatabase();
  faceColorC = maker.GetRandomColorFromDatabase();
}

}  // namespace qm
