/*
 * Starts a fight in the live run and keeps its characters alive. StageBattle needs a run with a
 * current dungeon and a roamer, and ProlongBattle works on the cards of the battle that the
 * BattleManager holds.
 */
#include "support/staged_battle.h"

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/ids/stat_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"

namespace qm {

void StageBattle() {
  DungeonManager& run = *DungeonManager::Instance;
  const DungeonInfo& dungeon = *run.GetCurrentDungeon();
  run.dungeonRoamer->StopRoamer();
  if (dungeon.bossDungeon) return run.StartBossEncounter();

  std::vector<CharacterPtr> monsters;
  for (int kind = 0; kind < 3; ++kind) {
    // Takes the dungeon's first three kinds, one monster of each; a dungeon that lists fewer makes
    // at() throw.
    monsters.push_back(CharacterMaker::Instance->CreateMonster(*dungeon.monsters.at(kind), 0));
  }
  monsters[1]->isElite = true;
  run.SetDungeonState(DungeonState::Combat);
  BattleManager::Instance->NewBattle(monsters, BattleType::Normal);
}

void ProlongBattle() {
  for (const bool players : {true, false}) {
    for (const Ref<CharacterCard>& card : BattleManager::Instance->GetSide(players)) {
      const CharacterPtr& character = card->characterOnCard;
      if (!character) continue;
      const int maximum = character->GetTotalStatInt(StatId::kMaximumLife);
      // Whole-number steps: with a maximum of 103, anyone below 51 is set to 20 * 4 = 80, and
      // anyone at 51 or more is left alone.
      if (character->lifeCurrent < maximum / 2) character->ResurrectAndSetLifeAndBarrierTo(maximum / 5 * 4);
      card->UpdateCard();
    }
  }
}

}  // namespace qm
