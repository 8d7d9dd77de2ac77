/// Questions about everybody in the run, and things that happen to a whole side.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Ceiling on what GetTotalNormalityBandEffect returns, so the effects can never add up to certain
// failure.
constexpr float kGreatestMagicFailChance = 0.9f;

// Calls visit with the character of each living card on one side. The players have a single row,
// while their opponents are spread over a dungeoning row and a bossing row, and both are walked.
// Empty or fallen cards are skipped before characterOnCard is dereferenced, so a visitor needs no
// check of its own.
template <typename Visit>
void ForEachLivingOn(bool players, Visit visit) {
  const auto visitRow = [&](const CardList& row) {
    for (const Ref<CharacterCard>& card : row) {
      if (card->ExistsAndIsAlive()) visit(*card->characterOnCard);
    }
  };
  const BattleManager& battle = *BattleManager::Instance;
  if (players) return visitRow(battle.partyCards);
  visitRow(battle.dungeoningCharacterCards);
  visitRow(battle.bossingCharacterCards);
}

float TotalUniqueEffectOn(bool players, std::string_view effectID) {
  float total = 0;
  ForEachLivingOn(players, [&](const Character& wearer) { total += wearer.GetUniqueLegendaryEffectAmount(effectID); });
  return total;
}

}  // namespace

// Unlike ForEachLivingOn, this hands back the cards themselves as plain pointers that own nothing.
// With checkifalive false the list keeps the fallen and cards that hold no character, so callers
// must test for one before reading characterOnCard, as FinishRun does.
std::vector<CharacterCard*> DungeonManager::FillTempCharacterList(bool usePlayers, bool checkifalive) {
  std::vector<CharacterCard*> cards;
  const auto addRow = [&](const CardList& row) {
    for (const Ref<CharacterCard>& card : row) {
      if (!checkifalive || card->ExistsAndIsAlive()) cards.push_back(card.Get());
    }
  };
  const BattleManager& battle = *BattleManager::Instance;
  addRow(usePlayers ? battle.partyCards : battle.dungeoningCharacterCards);
  if (!usePlayers) addRow(battle.bossingCharacterCards);
  return cards;
}

// Answers with a number rather than yes or no: callers scale bonuses by it or compare it with a
// threshold. The fallen do not count, so a bonus can shrink in the course of a run.
int DungeonManager::DoesSomeoneInThePartyHavePerk(std::string_view perkID) {
  int holders = 0;
  ForEachLivingOn(true, [&](const Character& member) { holders += member.HasPerkEquipped(perkID); });
  return holders;
}

// The best single member counts, not the sum: members with 10, 25 and 5 give 25. The result is
// never below 0.
float DungeonManager::GetPartyMagicFind() {
  float best = 0;
  ForEachLivingOn(
      true, [&](const Character& member) { best = std::max(best, member.GetTotalStatFloat(StatId::kMagicFind)); });
  return best;
}

void DungeonManager::GainPartySkillExp(std::string_view skillID, ExpGainAmountType size) {
  for (const CharacterCard* card : LivingPartyCards()) AbilityDatabase::GainSkillExp(skillID, size, *card);
}

void DungeonManager::GainSenseSkillExp(ExpGainAmountType size) { GainPartySkillExp(SkillId::kSense, size); }

void DungeonManager::AddStatusEffectOnRandomAlly(bool onPlayers, std::string_view statusEffectID, float bonus,
                                                 int stacks, const Character* effectGiver) {
  const std::vector<CharacterCard*> cards = FillTempCharacterList(onPlayers, true);
  const StatusEffectInfo* effect = StatusEffectDatabase::Instance->GetStatusEffectInfo(statusEffectID);
  // The empty list has to be ruled out before a random card is drawn from it. An unknown effect ID
  // likewise does nothing.
  if (cards.empty() || !effect) return;
  Extensions::GetRandomItem(cards)->characterOnCard->AddStatusEffect(*effect, bonus, 1, stacks, effectGiver);
}

void DungeonManager::AddStatusEffectsOnAll(bool onPlayers, std::string_view statusEffectID, float bonus, int stacks,
                                           const Character* effectGiver) {
  const StatusEffectInfo* effect = StatusEffectDatabase::Instance->GetStatusEffectInfo(statusEffectID);
  if (!effect) return;
  ForEachLivingOn(onPlayers, [&](Character& ally) { ally.AddStatusEffect(*effect, bonus, 1, stacks, effectGiver); });
}

int DungeonManager::GetTotalShedStacksOnEverybody() {
  // Summed in 64 bits over both sides and narrowed only at the end, so a huge total sticks at the
  // limit of int instead of wrapping round.
  int64_t stacks = 0;
  for (const bool players : {true, false}) {
    ForEachLivingOn(players, [&](const Character& combatant) {
      if (const auto shed = combatant.GetCurrentStatusEffect(StatusId::kShed)) stacks += shed->currentStack;
    });
  }
  return SaturateToInt(stacks);
}

float DungeonManager::GetTotalUniqueLegendaryEffectsInParty(std::string_view effectID) {
  return TotalUniqueEffectOn(true, effectID);
}

// Wearers on both sides add to the same chance. With 30 percent among the players and 25 among
// their opponents the result is 0.55; 60 and 50 would make 1.1, which is held at 0.9.
float DungeonManager::GetTotalNormalityBandEffect() {
  constexpr std::string_view kEffect = UniqueEffectId::kChanceForMagicAbilitiesToFail;
  const float percent = TotalUniqueEffectOn(true, kEffect) + TotalUniqueEffectOn(false, kEffect);
  return std::clamp(percent / 100, 0.0f, kGreatestMagicFailChance);
}

}  // namespace qm
