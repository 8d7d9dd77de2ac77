/*
 * Checks what an AbilityInfo reports for a given user: power, accuracy, delay, experience and
 * whether its requirements are met. The rules come from a small world written as TOML, with round
 * numbers so that results can be worked out by hand. Hero and Rat build users straight from that
 * world, and Join seats a character in the running battle, which matters only for effects that
 * reach across a party. Each legendary effect sits on a ring of its own, so a test switches it on
 * by naming what the hero wears.
 */
#include "combat/abilities/ability_info.h"

#include <deque>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "combat/abilities/ability_database.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/status/status_effect_database.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "support/rules_test.h"

namespace qm {
namespace {

// An entry with like takes over what it does not set itself, so hex keeps the delay of 10 and
// accuracy of 2 from slash. Changing slash therefore moves the expected values of many tests
// below. The ring{n} entry stands for nine rings, the nth taking the nth list under each.
constexpr std::string_view kAbilityWorld = R"toml(
[stat]
maximumlife = { baseAmount = 100 }
maximumbarrier = {}
meleeattack = { baseAmount = 100 }
magicpower = { baseAmount = 40 }
meleeaccuracy = { baseAmount = 200 }
magicaccuracy = { baseAmount = 50 }
meleedelay = { statDisplayType = "Float" }
meleespeedbonus = { baseAmount = 1 }
magicspeedbonus = { baseAmount = 3 }
swordmastery = { baseAmount = 1 }
twohandedmastery = {}
physicalblockchance = { baseAmount = 1, maxAmount = 0.25 }
magicalblockchance = { baseAmount = 1, maxAmount = 0.25 }
expeditionpower = { owner = "Summary" }

[skill]
level = { overallLevelSkill = true }
swords = {}
axes = {}
block = {}
sense = {}
blackmagic = {}
whitemagic = {}

[perk]
lightarmor4 = {}
heavyarmor4 = {}
twohanding2 = {}
twohanding3 = {}
waykin1 = {}
squeakin1 = {}

[race]
waykin = { skillIncreases = [{ skillThatIncreases = "swords", increaseAmount = 44 }] }
Drakin = { like = "waykin" }

[monster]
rat = { level = 1, meleeAccuracyScale = 0 }

[status]
okay = {}
meleeaccuracy_down = { baseEffect = 0.0025, statDownEffect = true, recalculatestats = true, positiveEffect = false }

[ability]
punch = { basePower = 1, basicWeaponAttack = true, baseDelay = 5, skillCategory = "swords" }
slash = { basePower = 1.5, baseAccuracy = 2, baseDelay = 10, skillCategory = "swords" }
capped = { like = "slash", maxPower = 50, baseDelay = 0.5 }
feint = { like = "slash", basePower = 0, baseDelay = 2.5 }
bash = { like = "slash", skillCategory = "block" }
hunch = { like = "slash", skillCategory = "sense", baseAccuracy = 7, basePower = 9, powerScaleStat = "NONE" }
knack = { basePower = 1, baseDelay = 10, powerScaleStat = "CombinedLevels" }
hypeup = { like = "slash", basePower = 0.25, powerScaleStat = "Level" }
hex = { like = "slash", basePower = 1, skillCategory = "blackmagic", abilityType = "MagicAttack", powerScaleStat = "MagicPower", accuracyStat = "MagicAccuracy", speedBonusStat = "MagicSpeedBonus" }
smite = { like = "hex", skillCategory = "whitemagic" }
breath = { like = "hex", requiredRace = "Drakin" }
mastery = { like = "slash", requiredLevel = 46 }
fencing = { like = "slash", requiredEquipTypes = ["Sword"] }
boxing = { like = "slash", requiredEquipTypes = ["NONE", "Knuckle"] }
cleave = { like = "fencing", skillCategory = "axes", requiredLevel = 99 }

[rarity]
common = { bonusMultiplier = 1 }
uniquelegendary = { rarity = -1 }

[equip_type]
NONE = {}
Sword = {}
Knuckle = {}
GoldRing = {}

[unique_effect]
AbilityPowerIsAlwaysOne = {}
GainAbilityPowerFromBlock = {}
NonRacialAbilitiesAreHalfEffective = {}
BlackMagicAbilitiesHalved = {}
MoreWhiteMagicDamage = { amountPerTier = 50 }
EnemiesHaveLessAccuracy = { amountPerTier = 60 }
CanEquipAllRacialAbilities = {}
AllAxeAbilitiesUsable = {}
OnlyHandAndAxeAbilitiesUsable = {}

[equipment.sword]
equipSlot = "Weapon"
equipType = "Sword"
abilityOnEquip = "punch"
equipBaseStats = [{ stat = "meleedelay", statAmount = 0.5 }]

[equipment."ring{n}"]
family = 9
equipSlot = "Accessory"
equipType = "GoldRing"
isUniqueLegendary = true
uniqueLegendaryEffects = { each = [["AbilityPowerIsAlwaysOne"], ["GainAbilityPowerFromBlock"], ["NonRacialAbilitiesAreHalfEffective"], ["BlackMagicAbilitiesHalved"], ["MoreWhiteMagicDamage"], ["EnemiesHaveLessAccuracy"], ["CanEquipAllRacialAbilities"], ["AllAxeAbilitiesUsable"], ["OnlyHandAndAxeAbilitiesUsable"]] }
)toml";

// The numbers follow the order of the uniqueLegendaryEffects list above. Inserting an effect in
// the middle of that list would shift the names after it onto the wrong rings.
constexpr const char* kPowerIsOneRing = "ring1";
constexpr const char* kPowerFromBlockRing = "ring2";
constexpr const char* kOnlyRacialRing = "ring3";
constexpr const char* kHalfBlackMagicRing = "ring4";
constexpr const char* kMoreWhiteMagicRing = "ring5";
constexpr const char* kBlindingRing = "ring6";
constexpr const char* kAnyRaceRing = "ring7";
constexpr const char* kAnyAxeRing = "ring8";
constexpr const char* kOnlyAxesRing = "ring9";

// Loads the ability world for its tests, builds users and owns the cards that seat them in battle.
class Abilities : public RulesTest {
 protected:
  Abilities() : RulesTest(kAbilityWorld) {}

  static const AbilityInfo& Ability(std::string_view id) { return AbilityDatabase::Instance->GetAbility(id); }

  // A waykin has 45 in swords, the starting 1 plus its 44, just short of the 46 that mastery asks
  // for. With nothing to wear the hero is returned early, so an empty id is never looked up as
  // equipment.
  static CharacterPtr Hero(std::string_view wearing = {}, const std::vector<std::string_view>& perks = {},
                           std::string_view race = "waykin") {
    CharacterPtr hero = CharacterMaker::Instance->CreateCharacter("Hero", *CharacterMaker::Instance->GetRace(race), 1);
    for (const std::string_view perk : perks) hero->AddPerk(perk);
    if (wearing.empty()) return hero;
    auto piece = std::make_shared<EquipItemObject>(wearing);
    // At tier 1 an effect's amountPerTier applies once, so the 50 and 60 in the rules can be read
    // directly as per cent.
    piece->tier = 1;
    piece->rarityID = "common";
    hero->EquipEquipment(piece);
    return hero;
  }

  static CharacterPtr Rat() {
    return CharacterMaker::Instance->CreateMonster(*CharacterMaker::Instance->GetRace("rat"), 0);
  }

  CharacterPtr Join(CharacterPtr character) {
    // Card and character must point at each other, and the card goes into the monsters' or the
    // party's list according to who stands on it. Call this only for characters that should count
    // in battle; the other tests use unseated ones.
    CharacterCard& card = cards_.emplace_back();
    card.characterOnCard = character;
    card.opponentCard = character->IsMonster();
    character->SetCard(&card);
    BattleManager& battle = *BattleManager::Instance;
    (card.opponentCard ? battle.dungeoningCharacterCards : battle.partyCards).emplace_back(&card);
    return character;
  }

 private:
  // A deque keeps its elements in place when it grows at the end. The battle and the characters
  // hold on to these cards, so a vector that moved them would leave those links dangling.
  std::deque<CharacterCard> cards_;
};

TEST_F(Abilities, PowerFollowsItsStatThenMasteryPerksAndLegendaries) {
  // Slash gives 1.5 * 100, doubled by a sword mastery of 1, so 300; bash gets 1.5 instead of 2,
  // matching two block chances capped at 0.25 each. Knack adds up all skill levels: 45 + 6 * 1 =
  // 51. Perk bonuses add up, so two quarters turn 300 into 450. The racial ring joins that sum, 40
  // * (1 + 0.25 - 0.5) = 30, while the black magic ring halves the result, 40 * 1.25 * 0.5 = 25.
  // An unworn ring is "" and not null, because the value becomes a string_view.
  const struct {
    const char* ability;
    const char* wearing;
    std::vector<std::string_view> perks;
    int power;
  } cases[] = {
      {"slash", "", {}, 300},
      {"bash", "", {}, 225},
      {"hunch", "", {}, 9},
      {"hex", "", {}, 40},
      {"knack", "", {}, 51},
      {"capped", "", {}, 50},
      {"feint", "", {}, 1},
      {"hypeup", "", {"heavyarmor4"}, 0},
      {"slash", "", {"lightarmor4"}, 375},  // having no barrier to lose counts as a full one
      {"slash", "", {"heavyarmor4", "twohanding2", "twohanding3"}, 450},
      {"hex", "", {"twohanding2", "twohanding3"}, 50},
      {"slash", kPowerIsOneRing, {"heavyarmor4"}, 1},
      {"feint", kPowerIsOneRing, {}, 0},
      {"slash", kPowerFromBlockRing, {}, 450},
      {"hex", kOnlyRacialRing, {"heavyarmor4"}, 30},
      {"breath", kOnlyRacialRing, {}, 40},
      {"hex", kHalfBlackMagicRing, {"heavyarmor4"}, 25},
      {"smite", kHalfBlackMagicRing, {}, 40},
      {"smite", kMoreWhiteMagicRing, {}, 60},
      {"hex", kMoreWhiteMagicRing, {}, 40},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Ability(test.ability).GetPower(*Hero(test.wearing, test.perks)), test.power)
        << test.ability << " " << test.wearing;
  }

  // With 49 of 100 life the heavyarmor4 bonus is gone and the plain 300 remains, so the perk
  // depends on the user's current life.
  const CharacterPtr wounded = Hero({}, {"heavyarmor4"});
  wounded->lifeCurrent = 49;
  EXPECT_EQ(Ability("slash").GetPower(*wounded), 300);
}

TEST_F(Abilities, AccuracyDrawsOnTheUserOnlyThroughAMastery) {
  const CharacterPtr hero = Hero();
  // Accuracy is base times stat times mastery: 2 * 200 * 2 = 800 for slash, 2 * 200 * 1.5 = 600
  // for bash and 2 * 50 = 100 for hex, which has no mastery here. Hunch falls under sense and
  // keeps its bare 7.
  EXPECT_EQ(Ability("slash").GetAccuracy(*hero), 800);
  EXPECT_EQ(Ability("bash").GetAccuracy(*hero), 600);
  EXPECT_EQ(Ability("hex").GetAccuracy(*hero), 100);
  EXPECT_EQ(Ability("hunch").GetAccuracy(*hero), 7);
  EXPECT_EQ(Ability("slash").GetAccuracy(*Hero({}, {"waykin1"})), 880);
  EXPECT_EQ(Ability("feint").GetEP(*hero), 800) << "an ability without power is worth its accuracy";

  // 200 less a quarter of a per cent is 199.5, which the stat would round to an even 200.
  hero->AddStatusEffect(*StatusEffectDatabase::Instance->GetStatusEffectInfo("meleeaccuracy_down"), 0);
  // The effect only marks the stats as stale, so without this refresh accuracy would still be
  // worked out from 200. Afterwards it is 2 * 199.5 * 2 = 798.
  hero->RefreshStatsIfDirty();
  EXPECT_EQ(Ability("slash").GetAccuracy(*hero), 798) << "accuracy draws on the unrounded stat";
}

TEST_F(Abilities, LivingMembersCanBlindMonstersButNeverWholly) {
  const CharacterPtr rat = Rat();
  const CharacterPtr first = Join(Hero(kBlindingRing));
  Join(Hero(kBlindingRing));
  EXPECT_EQ(Ability("slash").GetAccuracy(*rat), 800) << "the compendium shows its true accuracy";
  // The rings work only while the dungeoning menu is current. Two of them ask for 120 per cent,
  // but the loss stops at 90, leaving 80 of 800.
  MenuManager::Instance->currentMenuID = MenuId::kDungeoning;
  EXPECT_EQ(Ability("slash").GetAccuracy(*rat), 80);
  EXPECT_EQ(Ability("slash").GetAccuracy(*first), 800);
  // A dead wearer no longer counts, so one ring is left: 800 * 0.4 = 320.
  first->isDead = true;
  EXPECT_EQ(Ability("slash").GetAccuracy(*rat), 320);
}

TEST_F(Abilities, DelayShortensWithSpeedAndWithTheUsersOwnPack) {
  const CharacterPtr hero = Hero("sword");
  // The base delay is divided by 1 plus the speed bonus: 10 / 2 = 5 for slash and 10 / 4 = 2.5 for
  // hex. Capped would come to 0.25 and is raised to the floor of 1. Punch takes the sword's
  // meleedelay of 0.5 in place of its own base delay, and that floor does not apply to it.
  EXPECT_FLOAT_EQ(Ability("slash").GetDelay(*hero), 5);
  EXPECT_FLOAT_EQ(Ability("hex").GetDelay(*hero), 2.5f);
  EXPECT_FLOAT_EQ(Ability("knack").GetDelay(*hero), 2.5f) << "without a skill it goes by magic speed";
  EXPECT_FLOAT_EQ(Ability("capped").GetDelay(*hero), 1);
  EXPECT_FLOAT_EQ(Ability("punch").GetDelay(*hero), 0.5f) << "a weapon may be quicker than a second";

  const CharacterPtr rat = Join(Rat());
  // Taken before the pack joins, so that the last check can show the monster gains nothing from
  // the heroes' perk.
  const float ratDelay = Ability("slash").GetDelay(*rat);
  Join(Hero({}, {"squeakin1"}));
  Join(Hero({}, {"squeakin1"}));
  // The dead third member must not count. The two living ones shorten delays by 8 per cent
  // together: 5 * 0.92 = 4.6 and 0.5 * 0.92 = 0.46.
  Join(Hero({}, {"squeakin1"}))->isDead = true;
  EXPECT_FLOAT_EQ(Ability("slash").GetDelay(*hero), 4.6f);
  EXPECT_FLOAT_EQ(Ability("punch").GetDelay(*hero), 0.46f);
  EXPECT_FLOAT_EQ(Ability("slash").GetDelay(*rat), ratDelay);
}

TEST_F(Abilities, ExperienceIsTheBaseDelayRoundedToEvenThenHalved) {
  // Passing true halves the value in whole numbers, so 5 becomes 2. Feint's 2.5 rounds to the even
  // 2 and halves to 1; rounding up to 3 would fail the unhalved check.
  EXPECT_EQ(Ability("punch").GetExp(true), 2);
  EXPECT_EQ(Ability("feint").GetExp(false), 2);
  EXPECT_EQ(Ability("feint").GetExp(true), 1);
}

TEST_F(Abilities, RequirementsAskForSkillWeaponAndRaceUnlessALegendarySaysOtherwise) {
  // NONE among the equip types means bare hands, which is why boxing works unarmed but not with a
  // sword. Cleave inherits the sword requirement and asks for level 99; the axe ring waives both,
  // but only for axe abilities, so fencing still fails. The ring that limits its wearer to hand
  // and axe abilities grants no such waiver, so cleave stays out of reach with it.
  const struct {
    const char* ability;
    const char* wearing;
    bool met;
  } cases[] = {
      {"mastery", "", false},           {"fencing", "", false},
      {"fencing", "sword", true},       {"boxing", "", true},
      {"boxing", "sword", false},       {"breath", "", false},
      {"breath", kAnyRaceRing, true},   {"cleave", kAnyAxeRing, true},
      {"fencing", kAnyAxeRing, false},  {"slash", kOnlyAxesRing, false},
      {"cleave", kOnlyAxesRing, false},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(Ability(test.ability).MeetsAllRequirements(*Hero(test.wearing)), test.met)
        << test.ability << " " << test.wearing;
  }
  EXPECT_TRUE(Ability("breath").MeetsAllRequirements(*Hero({}, {}, "drakin")));
  // Monsters are let off the requirements: the rat meets neither the level nor the weapon that
  // cleave asks for.
  EXPECT_TRUE(Ability("cleave").MeetsAllRequirements(*Rat()));

  const CharacterPtr hero = Hero();
  hero->SetSkillLevel("swords", 46);
  EXPECT_TRUE(Ability("mastery").MeetsAllRequirements(*hero));
  // The level goes back to 1 first, so that only the ascension can satisfy the requirement of 46.
  hero->SetSkillLevel("swords", 1);
  hero->skillAscends.Set("swords", 1);
  EXPECT_TRUE(Ability("mastery").MeetsAllRequirements(*hero)) << "an ascended skill has been through every level";
}

}  // namespace
}  // namespace qm
