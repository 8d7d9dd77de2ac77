/// Handing a battle to the battle manager, and taking a won one back.

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/ability_card.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "frame/extensions.h"
#include "frame/ids/song_ids.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr int kMostEndlessMonsters = 3;
constexpr float kBattleLootBonus = 0.1f;
constexpr float kEliteDropBonus = 2;
constexpr float kEliteMagicFind = 1;
constexpr float kEliteCurrencyBonus = 0.5f;

}  // namespace

// The state changes to Combat before NewBattle runs. FillAbilitiesFromEncounterStart comes after
// it, so that it works with the cards of the new battle. An advantage or ambush is counted in
// addition to the encounter itself, so one ambush raises two figures of the run report.
void DungeonManager::StartEncounter(BattleType battleType) {
  currentDungeonState = DungeonState::Combat;
  BattleManager::Instance->NewBattle(
      currentDungeon->endlessDungeon ? GetEndlessDungeonEncounter() : currentDungeon->GetCombatEncounter(), battleType);
  FillAbilitiesFromEncounterStart();
  RunReport().AddEncounter(1);
  if (battleType == BattleType::Advantage) RunReport().AddAdvantages(1);
  if (battleType == BattleType::Ambush) RunReport().AddAmbushes(1);
}

void DungeonManager::StartMimicEncounter() {
  currentDungeonState = DungeonState::Combat;
  // GetHeightenedAwarenessEffect spends the abilities it finds, so it is called once and its
  // answer kept for both the song and the battle type. A second call could find them used up and
  // give a different answer.
  const bool wasAware = GetHeightenedAwarenessEffect();
  PlayEncounterSong(wasAware ? SongId::kBattle : SongId::kAmbushBattle);
  const BattleType ordinaryType = wasAware ? BattleType::Normal : BattleType::Ambush;
  BattleManager::Instance->NewBattle(currentDungeon->GetMimicEncounter(),
                                     currentDungeon->bossDungeon ? BattleType::BigBoss : ordinaryType);
  Achieve(AchievementId::kABetrayal);
}

void DungeonManager::StartBossEncounter() {
  currentDungeonState = DungeonState::Combat;
  BattleManager::Instance->NewBattle(currentDungeon->GetBossEncounter(),
                                     currentDungeon->bossDungeon ? BattleType::BigBoss : BattleType::Boss);
}

// A mimic takes precedence over betterReward. Its three loot figures are the ones RollForMimic
// stored when the marker was reached, so they have to stay untouched until the battle is over.
void DungeonManager::FinishEncounter(bool betterReward, bool fightHadMimic) {
  SetDungeonState(DungeonState::Exploring);
  usedUtilityItemThisEncounter = false;
  if (fightHadMimic) {
    GiveDungeonLoot(mimicChestDropChance, 0, mimicChestMagicFind, mimicChestCurrencyBonus);
  } else if (betterReward) {
    // The guild upgrade is added to the base drop bonus: an upgrade worth 0.5 gives 2.5. Magic
    // find is a fixed figure here, while an ordinary battle passes the party's own.
    GiveDungeonLoot(kEliteDropBonus + GuildBonus(GuildUpgradeId::kDropRateElitesAndBosses), 0, kEliteMagicFind,
                    kEliteCurrencyBonus);
  } else {
    GiveDungeonLoot(kBattleLootBonus, 0, GetPartyMagicFind(), kBattleLootBonus);
  }
}

std::vector<CharacterPtr> DungeonManager::GetEndlessDungeonEncounter() const {
  // The list starts as empty pointers, one for each monster, and the loop fills every slot. Picks
  // are independent, so the same kind can turn up more than once.
  std::vector<CharacterPtr> monsters(Random::Range(1, kMostEndlessMonsters + 1));
  for (CharacterPtr& monster : monsters) {
    const MonsterInfo& kind = *Extensions::GetRandomItem(endlessDungeonMonsters);
    monster = CharacterMaker::Instance->CreateMonster(kind, currentDungeonFloor);
    // Only boss dungeons go past this line, where each monster also receives the status effect.
    if (!currentDungeon->bossDungeon) continue;
    monster->AddStatusEffect(*StatusEffectDatabase::Instance->GetStatusEffectInfo(StatusId::kAbyssalAegis));
  }
  return monsters;
}

// Despite its name this changes state: it uses every matching ability that is ready on any living
// party card, not just the first. With two such abilities ready, both are spent on one encounter.
// The result is true if at least one was used.
bool DungeonManager::GetHeightenedAwarenessEffect() {
  bool anyFired = false;
  for (const CharacterCard* card : LivingPartyCards()) {
    for (const Ref<AbilityCard>& slot : card->abilityCards) {
      if (!slot->IsUsable() || !slot->IsAbilityReady()) continue;
      if (slot->GetAbility()->whenReadyAction != WhenReadyAction::WaitUntilEncounterStarts) continue;
      slot->UseAbility();
      anyFired = true;
    }
  }
  return anyFired;
}

void DungeonManager::FillAbilitiesFromEncounterStart() {
  for (const bool players : {true, false}) {
    for (const CharacterCard* card : FillTempCharacterList(players, true)) {
      // The amount is in whole percent while ReadyAbilityByPercent is handed a fraction, so 25
      // becomes 0.25. Characters without the effect give 0 and are skipped. Both sides are served,
      // the players first.
      const float percent =
          card->characterOnCard->GetUniqueLegendaryEffectAmount(UniqueEffectId::kAblitiesFillOnEncounters);
      if (percent == 0) continue;
      for (const Ref<AbilityCard>& slot : card->abilityCards) slot->ReadyAbilityByPercent(percent / 100);
    }
  }
}

}  // namespace qm
