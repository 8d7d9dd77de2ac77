/*
 * Checks that the shipped abilities, status effects, monsters and gods can do their work in battle
 * and can be met in the game. Several tests first collect what some records refer to, then look
 * for records that nothing reaches. Others compare a flag with a fact in both directions, so that
 * a stray flag fails as surely as a missing one. IsAttack and the two WorksOnlyForTheParty
 * overloads hold the classifications that the tests share.
 */
#include <algorithm>
#include <map>
#include <set>

#include "characters/character.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/monster_ids.h"
#include "characters/ids/perk_ids.h"
#include "combat/abilities/ability_info.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "content/content_test.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "items/equip_item_info.h"

namespace qm {
namespace {

using CombatContent = ContentTest;

// Attacks are told by type alone; whether they deal damage is a separate question, which the
// monster test asks with CanDealDamage.
bool IsAttack(const AbilityInfo& ability) {
  return ability.abilityType == AbilityType::MeleeAttack || ability.abilityType == AbilityType::MagicAttack;
}

// Combines a list of ids with two unique effects, so a new ability that revives or restores
// utility uses is covered without being added to kIds.
bool WorksOnlyForTheParty(const AbilityInfo& ability) {
  constexpr std::string_view kIds[] = {AbilityId::kSteal, AbilityId::kStealPlus, AbilityId::kMug,
                                       AbilityId::kBarrierEnd};
  return Contains(kIds, ability.abilityID) || ability.HasUniqueAbilityEffect(UniqueAbilityEffect::ReviveTarget) ||
         ability.HasUniqueAbilityEffect(UniqueAbilityEffect::RestoreRandomUtilityUse);
}

// The overload for perks goes by id alone, so a further perk of this kind has to be added here by
// hand.
bool WorksOnlyForTheParty(const PerkInfo& perk) {
  return perk.perkID == PerkId::kDaggers1 || perk.perkID == PerkId::kHandToHand1;
}

/// Fails for each member of the field's enumeration that no ability has.
template <typename Enum>
void ExpectEveryMemberInUse(const std::vector<const AbilityInfo*>& abilities, Enum AbilityInfo::*field) {
  for (const auto& member : EnumMembers<Enum>()) {
    // The field pointer serves as a projection: count reads that field from each ability and
    // compares it with the member's value.
    EXPECT_GT(std::ranges::count(abilities, member.value, field), 0) << "no ability has " << member.name;
  }
}

TEST_F(CombatContent, EveryAbilityCanFireAndLand) {
  for (const AbilityInfo* ability : All<AbilityInfo>()) {
    // The basic attack is exempt from every check in this loop.
    if (ability->abilityID == AbilityId::kAttack) continue;
    SCOPED_TRACE(Where(ability));
    EXPECT_GE(ability->baseDelay, 1);
    EXPECT_NE(ability->skillCategory, nullptr) << "without a skill it ignores its user's accuracy";
    EXPECT_FALSE(ability->abilityIcon.Name().empty());
    const bool aimedAtFoes = ability->targetType == AbilityTargetType::SingleOpponent ||
                             ability->targetType == AbilityTargetType::AllOpponents ||
                             ability->targetType == AbilityTargetType::RandomOpponents;
    // The equality works both ways: an attack must be aimed at opponents, and an ability aimed at
    // opponents must be an attack.
    EXPECT_EQ(aimedAtFoes, IsAttack(*ability));
    if (IsAttack(*ability)) {
      EXPECT_GT(ability->baseAccuracy, 0);
    }
    if (ability->IsACounterAttackAbility()) {
      EXPECT_TRUE(IsAttack(*ability)) << "counters are aimed at the attacker";
    }
    if (ability->whenReadyAction == WhenReadyAction::WaitUntilEncounterStarts) {
      EXPECT_TRUE(ability->usableOutsideCombat) << "it would never be ready in time";
    }
    const std::string description = Localize(ability->abilityDescription);
    // A description may leave out either placeholder, but one that it does use needs a number to
    // put there.
    EXPECT_FALSE(description.find("{xN1}") != std::string::npos && ability->abilityDescriptionNumber1.empty());
    EXPECT_FALSE(description.find("{xN2}") != std::string::npos && ability->abilityDescriptionNumber2.empty());
  }
}

TEST_F(CombatContent, EveryAbilityCanBeLearnedOrMet) {
  std::set<const AbilityInfo*> met;
  // Equipment without an ability may add a null here, which does no harm because the set is only
  // asked about real abilities.
  for (const EquipItemInfo* equipment : All<EquipItemInfo>()) met.insert(equipment->abilityOnEquip);
  for (const MonsterInfo* monster : All<MonsterInfo>()) {
    for (const StartingAbility& ability : monster->startingAbilities) met.insert(ability.abilityInfo);
  }
  for (const AbilityInfo* ability : All<AbilityInfo>()) {
    SCOPED_TRACE(Where(ability));
    // Abilities in the menu are taken as learnable, and the punch is exempt; the rest must come
    // with an item or a monster.
    if (!ability->AppearsInAbilityMenu && ability->abilityID != AbilityId::kPunch) {
      EXPECT_TRUE(met.contains(ability)) << "it is not in the menu, and no item or monster has it";
    }
    for (const SkillRequirement& requirement : ability->skillRequirements) {
      // A requirement above the skill's top level could never be met.
      EXPECT_LE(requirement.requiredAmount, requirement.requiredSkill->maxLevel);
    }
  }
}

TEST_F(CombatContent, EverySchoolOfMagicHasASpellForABeginner) {
  for (const SkillInfo* skill : All<SkillInfo>()) {
    // Schools of magic are recognised by the end of their id, so a new one is covered as soon as
    // its id ends in magic.
    if (!skill->skillID.ends_with("magic")) continue;
    EXPECT_TRUE(std::ranges::any_of(All<AbilityInfo>(),
                                    [&](const AbilityInfo* spell) {
                                      return spell->skillCategory == skill && spell->AppearsInAbilityMenu &&
                                             !spell->requiredRace &&
                                             std::ranges::all_of(spell->skillRequirements, [](const auto& need) {
                                               return need.requiredAmount <= 1;
                                             });
                                    }))
        << Where(skill) << ": nothing but its own spells trains it";
  }
}

TEST_F(CombatContent, AbilitiesUseEveryMechanismOfBattle) {
  const auto abilities = All<AbilityInfo>();
  ExpectEveryMemberInUse(abilities, &AbilityInfo::abilityType);
  ExpectEveryMemberInUse(abilities, &AbilityInfo::targetType);
  ExpectEveryMemberInUse(abilities, &AbilityInfo::whenReadyAction);

  // These effects are expected to have no ability. The comparison below is exact, so giving one of
  // them to an ability fails until it is taken off this list.
  constexpr UniqueAbilityEffect kInert[] = {UniqueAbilityEffect::NONE, UniqueAbilityEffect::ScaleByLevel,
                                            UniqueAbilityEffect::ReadyAllCounterattackAbilities};
  for (const auto& effect : EnumMembers<UniqueAbilityEffect>()) {
    const bool used = std::ranges::any_of(
        abilities, [&](const AbilityInfo* ability) { return ability->HasUniqueAbilityEffect(effect.value); });
    EXPECT_EQ(used, !Contains(kInert, effect.value)) << effect.name;
  }
}

TEST_F(CombatContent, MarkersAreForEverAndNeverDrawnAtRandom) {
  const StatusEffectDatabase& effects = *StatusEffectDatabase::Instance;
  for (const std::string_view id : {StatusId::kOkay, StatusId::kKo, StatusId::kElite, StatusId::kAbyssalAegis}) {
    const StatusEffectInfo* marker = effects.GetStatusEffectInfo(id);
    // The checks that follow dereference the marker, so a missing one has to end the test here.
    ASSERT_NE(marker, nullptr) << id;
    SCOPED_TRACE(Where(marker));
    EXPECT_TRUE(marker->HasNoDuration());
    EXPECT_FALSE(marker->canBeRemoved);
    // Either switch alone keeps a marker out of the random lists, so only having both on is wrong.
    EXPECT_FALSE(marker->obtainable && marker->allowInRandomLists);
  }
  EXPECT_FALSE(effects.GetAllPositiveStatusEffects().empty());
  EXPECT_GE(effects.GetAllStatDownStatusEffects().size(), 3u);
}

TEST_F(CombatContent, StatusEffectsReachTheRulesThatReadThem) {
  constexpr std::string_view kDown = "_down";
  for (const StatusEffectInfo* effect : All<StatusEffectInfo>()) {
    SCOPED_TRACE(Where(effect));
    const std::string& id = effect->effectID;
    EXPECT_EQ(effect->statDownEffect, id.ends_with(kDown));
    if (id.ends_with(kDown)) {
      // Cutting the suffix must leave the id of a stat: agility_down has 12 characters, less 5 for
      // the suffix, which leaves agility.
      EXPECT_NE(Find<StatInfo>(id.substr(0, id.size() - kDown.size())), nullptr) << "it names no stat";
      // Both bounds are strict, so a maxEffect of 0 fails just as 1 does.
      EXPECT_TRUE(effect->maxEffect > 0 && effect->maxEffect < 1) << "mastery could take the whole stat away";
    } else {
      // Effects that aren't stat reductions work through rules that look for their id, so the id
      // must be one that the rules know.
      EXPECT_TRUE(Contains(StatusId::kAll, id)) << "no rule gives it an effect";
    }
    // These effects must ask for the stats to be worked out again when they change.
    if (effect->statDownEffect || id == StatusId::kAbyssalAegis) {
      EXPECT_TRUE(effect->recalculatestats);
    }
    if (id == StatusId::kShed) {
      EXPECT_GE(effect->totalStack, 20) << "an execution needs twenty stacks";
    }
  }
}

TEST_F(CombatContent, EveryMonsterIsCompleteAndLooksLikeNoOther) {
  // Maps the name of a picture to the first monster seen with it.
  std::map<std::string, std::string> wearers;
  for (const MonsterInfo* monster : All<MonsterInfo>()) {
    SCOPED_TRACE(Where(monster));
    const std::string icon(monster->raceIcon.Name());
    // The part before the colon identifies the picture, so orc:1 and orc:2 would clash. Without a
    // colon, find gives npos and the whole name is kept. A failed emplace returns the earlier
    // entry, which lets the message name the other monster.
    const auto [wearer, isFirst] = wearers.emplace(icon.substr(0, icon.find(':')), monster->raceID);
    EXPECT_TRUE(isFirst) << "it has the same picture as " << wearer->second;
    EXPECT_GT(monster->GetStartingSkillLevelOfSkill("level"), 0);
    EXPECT_FALSE(monster->deathcryid.empty());
    // The pointer is tested first, so a monster without a bonus fails here instead of crashing.
    EXPECT_TRUE(monster->statDefeatBonus && monster->statDefeatBonus->owner == StatOwner::Character);
    EXPECT_LE(Count(monster->startingAbilities), Character::kAbilitySlotsPerRow);
    // One ability has to meet all three conditions. An attack held back for another moment, such
    // as a counter, isn't enough.
    EXPECT_TRUE(std::ranges::any_of(monster->startingAbilities, [](const StartingAbility& starting) {
      const AbilityInfo& ability = *starting.abilityInfo;
      return IsAttack(ability) && ability.CanDealDamage() && ability.whenReadyAction == WhenReadyAction::UseRightAway;
    })) << "it never attacks";
  }
}

TEST_F(CombatContent, EveryMonsterLivesInADungeon) {
  // The mimic is put in from the start because it is taken from the manager's setting and needn't
  // be in a dungeon's list.
  std::set<const MonsterInfo*> met = {DungeonManager::Instance->mimicMonster};
  for (const DungeonInfo* dungeon : All<DungeonInfo>()) {
    // Only as many entries as there are floors count as reached: with five monsters and three
    // floors, the last two don't. An endless dungeon counts for none of its ordinary monsters,
    // though its bosses still do. The minimum also keeps the iterator below within the list.
    const size_t reached = dungeon->endlessDungeon ? 0 : std::min<size_t>(dungeon->monsters.size(), dungeon->floors);
    met.insert(dungeon->monsters.begin(), dungeon->monsters.begin() + reached);
    met.insert(dungeon->bossMonsters.begin(), dungeon->bossMonsters.end());
  }
  for (const MonsterInfo* monster : All<MonsterInfo>()) EXPECT_TRUE(met.contains(monster)) << Where(monster);
}

TEST_F(CombatContent, MonstersHaveNothingThatWorksOnlyForTheParty) {
  for (const MonsterInfo* monster : All<MonsterInfo>()) {
    SCOPED_TRACE(Where(monster));
    for (const StartingAbility& ability : monster->startingAbilities) {
      EXPECT_FALSE(WorksOnlyForTheParty(*ability.abilityInfo)) << ability.abilityInfo->abilityID;
    }
    for (const PerkInfo* perk : monster->startingPerks) EXPECT_FALSE(WorksOnlyForTheParty(*perk)) << perk->perkID;
  }
  // This trace stays in force to the end of the test and so covers the abilities and the perks
  // alike.
  SCOPED_TRACE("the endless pools of settings.DungeonManager");
  for (const AbilityInfo* ability : DungeonManager::Instance->endlessDungeonMonsterAbilities) {
    EXPECT_FALSE(WorksOnlyForTheParty(*ability)) << ability->abilityID;
  }
  for (const PerkInfo* perk : DungeonManager::Instance->endlessDungeonMonsterPerks) {
    EXPECT_FALSE(WorksOnlyForTheParty(*perk)) << perk->perkID;
  }
}

TEST_F(CombatContent, EveryGodHasAnAbilityAndAShrineForAllThirteenPlusLevels) {
  for (const GodInfo* god : All<GodInfo>()) {
    SCOPED_TRACE(Where(god));
    // The link must lead back, so an ability shared by two gods fails for one of them.
    EXPECT_TRUE(god->godAbility && god->godAbility->god == god);
    // Thirteen upgrades lead through fourteen states, since the shrine also has a look before the
    // first upgrade.
    EXPECT_EQ(god->plusUpgradeCosts.size(), 13u);
    EXPECT_EQ(god->statueTextures.size(), 14u);
    EXPECT_EQ(god->pedestalUpgradeStates.size(), 14u);
    EXPECT_GE(god->statUpgrades.size(), 2u) << "500 points need two upgrades to go into";
    for (const GodStatUpgrade& upgrade : god->statUpgrades) {
      // Exactly one side may hold: a character's stat must be allowed on characters, and a stat
      // with another owner must be marked as disallowed there.
      EXPECT_NE(upgrade.stat->owner == StatOwner::Character, upgrade.stat->DisallowOnCharacters)
          << upgrade.stat->statID;
    }
  }
}

}  // namespace
}  // namespace qm
