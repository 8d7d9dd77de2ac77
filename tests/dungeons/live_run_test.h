/*
 * Gives tests of a dungeon run short static ways to the manager, its screen, the save and the
 * party's members, and helpers that change the party in place. They reach the game through
 * Instance pointers, which are dereferenced unchecked, so the fixture's game must be up before any
 * of them is called.
 */
#pragma once

#include "characters/character.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "support/game_test.h"
#include "support/live_run.h"

namespace qm {

/// Base of the tests of a run in the real game. It begins with a party walking a floor on which nothing happens.
class LiveRunTest : public GameTest {
 protected:
  using Message = ImportantDungeonMessageType;

  LiveRunTest() { Play("fixture live-run\nfixture quiet-floor"); }

  static DungeonManager& Dungeons() { return *DungeonManager::Instance; }
  static DungeoningMenu& Screen() { return *DungeoningMenu::Instance; }
  static SaveFile& Save() { return *SaveFile::Instance; }
  static bool IsWalking() { return Dungeons().dungeonRoamer->CanMove(); }
  static bool Shows(Message message) { return Screen().importantMessagePanel->IsShowing(message); }
  static Character& Member(int place) { return *Screen().partyCards.at(place)->characterOnCard; }

  static void GivePerk(std::string_view perkID, int holders) {
    for (int place = 0; place < holders; ++place) Member(place).AddPerk(perkID);
  }

  // The wipe check comes once, after the loop, so that it finds the whole party dead rather than
  // one member.
  static void KillParty() {
    for (CharacterCard* card : DungeonManager::LivingPartyCards()) {
      card->characterOnCard->KillCharacter();
      card->UpdateCard();
    }
    Dungeons().CheckPartyWipe();
  }
};

}  // namespace qm
