/*
 * Checks the shipped stats, skills, perks and races against limits that the rules and screens
 * depend on. The tests walk the loaded records through ContentTest, and SCOPED_TRACE names the
 * record at fault. Most rules are read straight from the data, but the race test also creates a
 * real member and fits it out, because requirements can only be judged against a finished
 * character.
 */
#include <algorithm>
#include <set>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/monster_info.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "content/content_test.h"
#include "engine/core/lists.h"
#include "engine/core/utf8.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

using CharacterContent = ContentTest;

TEST_F(CharacterContent, StatsHaveCapsAndTierAmountsThatTheScreensCanShow) {
  for (const StatInfo* stat : All<StatInfo>()) {
    SCOPED_TRACE(Where(stat));
    // A maxAmount of 0 means that the stat has no cap, so its display type is left free.
    if (stat->maxAmount > 0) {
      EXPECT_EQ(stat->statDisplayType, StatDisplayType::Percent) << "caps are shown in percent";
    }
    if (stat->statID == StatId::kPhysicalBlockChance || stat->statID == StatId::kMagicalBlockChance) {
      EXPECT_GT(stat->maxAmount, 0) << "without a cap, all block chance overflows into defence";
    }
    // A stat that can be generated on equipment needs an amount for each of the 13 tiers; the
    // others may leave the list empty.
    if (!stat->equipTypesToGenerateIn.empty()) {
      EXPECT_EQ(stat->statAmountPerEquipTier.size(), 13u);
    }
  }
}

TEST_F(CharacterContent, TheOverallLevelComesFirstAndEveryOtherSkillCanAscend) {
  const auto skills = All<SkillInfo>();
  // The level skill is recognised by its position from here on, so a record placed before it would
  // upset the checks in the loop too.
  EXPECT_EQ(skills.front()->skillID, SkillId::kLevel);
  for (const SkillInfo* skill : skills) {
    SCOPED_TRACE(Where(skill));
    const bool isLevel = skill == skills.front();
    EXPECT_EQ(skill->overallLevelSkill, isLevel);
    EXPECT_EQ(skill->maxLevel, isLevel ? 9999 : Character::kTopSkillLevel);
    EXPECT_LE(skill->expPerLevel, 2162) << "the cost of an ascension would pass 32 bits";
    for (const StatIncrease& increase : skill->statIncreases) {
      EXPECT_EQ(increase.statThatIncreases->owner, StatOwner::Character);
    }
    EXPECT_EQ(skill->perksInSkill.size(), 5u);
    // The link between skill and perk is stored on both sides, and the two must agree.
    for (const PerkInfo* perk : skill->perksInSkill) EXPECT_EQ(perk->belongsToSkill, skill) << Where(perk);
  }
}

TEST_F(CharacterContent, EveryPerkDoesSomethingAndSomebodyCanHaveIt) {
  // Gathers the perks of the three sources, skills, races and monsters, before any perk is judged;
  // one that is missing from the set can't be had.
  std::set<const PerkInfo*> offered;
  for (const SkillInfo* skill : All<SkillInfo>())
    offered.insert(skill->perksInSkill.begin(), skill->perksInSkill.end());
  const auto offerPerksOf = [&](const RaceInfo* race) {
    offered.insert(race->startingPerks.begin(), race->startingPerks.end());
  };
  std::ranges::for_each(All<RaceInfo>(), offerPerksOf);
  std::ranges::for_each(All<MonsterInfo>(), offerPerksOf);

  for (const PerkInfo* perk : All<PerkInfo>()) {
    SCOPED_TRACE(Where(perk));
    EXPECT_TRUE(offered.contains(perk)) << "no skill, race or monster has it";
    // A perk works either through a rule that asks for its id or through the stats it lists, so
    // one of the two is enough.
    EXPECT_TRUE(Contains(PerkId::kAll, perk->perkID) || !perk->statsToUpgrade.empty()) << "no rule gives it an effect";
    if (perk->racialPerk && !perk->statsToUpgrade.empty()) {
      EXPECT_TRUE(perk->perCharacterLevel) << "a racial perk raises stats only by level";
    }
    if (perk->perkID.starts_with("boss")) {
      EXPECT_FALSE(perk->racialPerk) << "a legendary would grant it to a member";
    }
    // A brace left in the finished text means that a placeholder wasn't filled in.
    EXPECT_EQ(perk->GetDescription().find('{'), std::string::npos);
  }
}

TEST_F(CharacterContent, EveryRaceSetsOutAtLevelOneWithAKitItCanUse) {
  for (const RaceInfo* race : CharacterMaker::Instance->characterRaceDatabase) {
    SCOPED_TRACE(Where(race));
    int startingLevels = 0;
    // The races may spread their starting levels differently, but the sum has to be 44 for each,
    // so raising one skill means lowering another.
    for (const SkillIncrease& increase : race->skillIncreases) startingLevels += increase.increaseAmount;
    EXPECT_EQ(startingLevels, 44);
    EXPECT_EQ(Count(race->faceIcons), RaceInfo::kFaceCount);
    EXPECT_EQ(std::ranges::count(race->startingPerks, true, &PerkInfo::racialPerk), 2);

    // This must stop the test, not just fail it, because index 1 is read next.
    ASSERT_GE(race->startingAbilities.size(), 2u);
    const AbilityInfo& gift = *race->startingAbilities[1].abilityInfo;
    EXPECT_EQ(gift.requiredRace, race) << "the second ability is shown as the racial one";
    EXPECT_EQ(gift.GetDescription().find('{'), std::string::npos) << "it is shown with no user to fill in a power";

    const CharacterPtr member = CharacterMaker::Instance->CreateCharacter("Newcomer", *race, 1);
    member->characterType = CharacterType::Ally;
    // The requirements below are checked after this call because they depend on the skills and
    // equipment that the member starts with.
    member->ApplyStartingStuff();
    for (const StartingAbility& ability : race->startingAbilities) {
      EXPECT_TRUE(ability.abilityInfo->MeetsAllRequirements(*member)) << ability.abilityInfo->abilityID;
    }
    for (const EquipPtr& piece : member->equippedEquipment) {
      // An equipment slot may be empty, which shows as a null pointer.
      if (piece) {
        EXPECT_TRUE(piece->MeetsRequirementsToEquip(*member)) << piece->itemID;
      }
    }
  }
}

TEST_F(CharacterContent, EveryRaceHasFiftyDifferentNamesThatFitTheNameField) {
  for (const RaceInfo* race : CharacterMaker::Instance->characterRaceDatabase) {
    // The set starts afresh for each race, so two races may share a name but one race may not
    // repeat it.
    std::set<std::string> names;
    for (int number = 1; number <= RaceInfo::kRandomNameCount; ++number) {
      // For a race with the id elf, the first key is RandomElfName1; the numbers start at 1, not
      // 0.
      const std::string key = fmt::format("Random{}Name{}", Capitalized(race->GetID()), number);
      const std::string name = Localize(key);
      // Utf8::Length is used because size() would count bytes and reject short names with accented
      // letters.
      EXPECT_LE(Utf8::Length(name), 12u) << key;
      EXPECT_TRUE(names.insert(name).second) << key << " repeats " << name;
    }
  }
}

}  // namespace
}  // namespace qm
