/*
 * Gives the character tests a small world of their own, a ready hero and short ways to set up a
 * situation. The constructor loads the world, makes the hero and then opens the game state that
 * achievements and gods depend on. The helpers look things up by the ids in that world and mostly
 * write straight to the managers and the save, so a test can reach a state without playing up to
 * it.
 */
#include "characters/character_fixture.h"

#include "combat/cards/character_card.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/ids/dungeon_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "guild/gods/gods_manager.h"
#include "items/equip_item_object.h"
#include "save/save_file.h"

namespace qm {
namespace {

// The tests' whole rule set, kept small and mostly in round numbers so that expected results can
// be worked out by hand. The helpers below depend on its ids: Piece needs the rarities common and
// legendary, and the races, monsters, statuses and dungeons must be listed here before a test can
// ask for them. Entries with a like key name another entry of their table to build on, so a change
// to boon or percent reaches several others. The ring family has seven members and seven effect
// lists, one for each, so both must change together.
constexpr std::string_view kCharacterWorld = R"toml(
[stat]
maximumlife = { baseAmount = 100, minAmount = 1, amountPerEP = 10 }
maximumbarrier = { baseAmount = 40 }
meleeattack = { baseAmount = 10, amountPerEP = 4, statAmountPerEquipTier = [6] }
magicpower = { baseAmount = 10 }
physicaldefense = {}
magicaldefense = {}
agility = {}
thorns = {}
reflect = {}
meleedelay = { statDisplayType = "Float" }
percent = { template = true, statDisplayType = "Percent" }
physicalblockchance = { like = "percent", maxAmount = 0.75 }
meleecritchance = { like = "percent" }
lifebonus = { like = "percent" }
twohandedmastery = { like = "percent" }
heavyarmormastery = { like = "percent" }
ailmentresistance = { like = "percent" }
controlresistance = { like = "percent" }
experiencebonus = { like = "percent" }
uses = { owner = "UtilityItem" }
lessmonsterphysicaldefense = { owner = "Shrine", DisallowOnCharacters = true }
expeditionpower = { owner = "Summary" }

[skill]
level = { maxLevel = 9999, overallLevelSkill = true }
swords = { maxLevel = 999, expPerLevel = 10, perksInSkill = ["flat", "perlevel"], statIncreases = [{ statThatIncreases = "meleeattack", increaseAmountPerLevel = 2 }] }
block = { maxLevel = 999, expPerLevel = 10 }
dodge = { maxLevel = 999, expPerLevel = 10 }

[perk]
flat = { belongsToSkill = "swords", statsToUpgrade = ["agility"], statUpgradeAmount = 7 }
perlevel = { belongsToSkill = "swords", statsToUpgrade = ["agility"], statUpgradeAmount = 3, perCharacterLevel = true }
persword = { statsToUpgrade = ["meleeattack"], statUpgradeAmount = 0.5, perSubType = "Sword" }
perheavy = { statsToUpgrade = ["physicaldefense"], statUpgradeAmount = 0.25, perArmorType = "HeavyArmor" }
handtohand3 = { statsToUpgrade = ["agility"], statUpgradeAmount = 5 }
level5 = {}
clubs5 = {}
daggers5 = {}
redmagic4 = {}
heavyarmor5 = {}
twohanding5 = {}
greenmagic1 = {}
blackmagic1 = {}
boss1 = {}
boss3 = {}
impkin1 = { racialPerk = true }
faekin2 = { racialPerk = true, statsToUpgrade = ["meleeattack"], statUpgradeAmount = 40, perCharacterLevel = true }

[race.waykin]
maximumLifePerLevel = 10
skillIncreases = [{ skillThatIncreases = "swords", increaseAmount = 40, bonusExpRate = 0.5 }, { skillThatIncreases = "block", increaseAmount = 4 }]
startingAbilities = ["attack"]
startingEquipment = ["sword"]
startingItems = [{ itemInfo = "ore", amount = 2 }]

[race.Impkin]
like = "waykin"
startingPerks = ["impkin1"]

[race.faekin]
like = "waykin"
startingPerks = ["faekin2"]

[monster]
Rat = { level = 10, startingAbilities = ["punch"], ailmentResistanceScale = 0.25, monsterWeight = [3, 3], monsterHeight = [0, 5], monsterLifeSpan = [2, 9], monsterDiet = "None", monsterType = "Unknown" }
king = { level = 10, startingPerks = ["boss1", "impkin1", "boss3"], startingAbilities = ["punch"], disallowRandomization = true }
GhostHedgehog = { monsterEstimatedPopulation = 1 }

[ability]
attack = { basicWeaponAttack = true }
punch = { basePower = 1, maxPower = 1 }
slash = { basePower = 100, maxPower = 5, powerScaleStat = "MeleeAttack" }

[status]
okay = {}
ko = { positiveEffect = false, canBeRemoved = false, resistanceStat = "AilmentResistance" }
elite = { canBeRemoved = false }
abyssalaegis = { recalculatestats = true }
boon = { template = true, baseDuration = 10, baseEffect = 0.2 }
haste = { like = "boon" }
rested = { like = "boon" }
shield = { like = "boon", baseEffect = 0.5 }
shell = { like = "boon", totalStack = 50 }
guardian = { like = "boon" }
invincibility = { like = "boon" }
ailment = { template = true, baseDuration = 10, baseEffect = 0.3, positiveEffect = false }
slow = { like = "ailment", resistanceStat = "AilmentResistance", totalStack = 9 }
sleep = { like = "ailment" }
toxic = { like = "ailment", canBeRemoved = false }
doom = { like = "ailment", baseDuration = 2 }
poison = { like = "ailment", baseDuration = 2, isDoT = true, totalStack = 9, stackDamageStat = "meleeattack" }
bleed = { like = "ailment", stackDamageStat = "meleeattack" }
meleeattack_down = { like = "ailment", baseEffect = 0.25, recalculatestats = true }

[rarity]
common = { bonusMultiplier = 1 }
legendary = { bonusMultiplier = 1 }
uniquelegendary = { rarity = -1 }

[item.ore]
itemType = "Material"
subItemType = "Ore"

[equip_type]
Sword = { equippableOnCharacter = true }
Shield = { equippableOnCharacter = true }
HeavyArmorBody = { equippableOnCharacter = true }
GoldRing = { equippableOnCharacter = false }

[unique_effect]
GainBlockChanceAsLifeAndBarrier = {}
ThornsIsAddedToReflect = { amountPerTier = 50, epAmountPerTier = 1000 }
PhysicalDefenseIsAlwaysZero = {}
AllocatesHandToHandPerks = {}
AllRacialPassivesAreActive = {}
CannotGainStatusEffects = {}
ChanceToGainDoubleExp = { amountPerTier = 30 }

[equipment]
sword = { equipSlot = "Weapon", subItemType = "Sword", abilityOnEquip = "slash", equipBaseStats = [{ stat = "meleeattack", statAmount = 8 }, { stat = "meleedelay", statAmount = 1.5 }, { stat = "twohandedmastery", statAmount = 0.5 }] }
shield = { equipSlot = "Offhand", subItemType = "Shield", canBlockPhysical = true, equipBaseStats = [{ stat = "physicalblockchance", statAmount = 1 }] }
plate = { equipSlot = "Body", subItemType = "HeavyArmorBody", equipBaseStats = [{ stat = "physicaldefense", statAmount = 80 }, { stat = "heavyarmormastery", statAmount = 1 }, { stat = "thorns", statAmount = 20 }] }

[equipment."ring{n}"]
family = 7
equipSlot = "Accessory"
subItemType = "GoldRing"
isUniqueLegendary = true
uniqueLegendaryEffects = { each = [["GainBlockChanceAsLifeAndBarrier"], ["ThornsIsAddedToReflect"], ["PhysicalDefenseIsAlwaysZero"], ["AllocatesHandToHandPerks"], ["AllRacialPassivesAreActive"], ["CannotGainStatusEffects"], ["ChanceToGainDoubleExp"]] }

[guildupgrade]
might = { amountPerUpgrade = 0.1, upgradeStats = ["meleeattack"] }
skillexp = { amountPerUpgrade = 0.1 }
racialperkseffectincrease = { amountPerUpgrade = 0.1 }
positivestatuseffectslength = { amountPerUpgrade = 0.1 }
negativestatuseffectslength = { amountPerUpgrade = 0.1 }
negativestatuseffectchance = { amountPerUpgrade = 0.1 }

[god]
godlife = { statUpgrades = [{ stat = "maximumlife", amountPerUpgrade = 20, perAscendencyScale = 0.5 }] }
goddeath = { statUpgrades = [{ stat = "lessmonsterphysicaldefense", amountPerUpgrade = 10, perAscendencyScale = 0.5 }] }

[achievement]
LearnedMortal = {}
VeteranSoul = {}
PerfectBeing = {}
WithGreatPower = {}
Ascended = {}
WelcomeBack = {}

[dungeon]
cellar = { expBonus = 0.25 }
endless = { endlessDungeon = true }

[dungeonupgrade.elitespawnrate]
amountPerPoint = 0.25
maxPoints = 4

[settings.DungeonManager]
dungeonDatabase = ["cellar", "endless"]
endlessDungeonMonsterAbilities = ["slash"]
endlessDungeonMonsterPerks = ["flat"]

[settings.CharacterMaker]
customizationColorDatabase = ["#000000", "#100000", "#200000", "#300000", "#400000", "#500000", "#600000", "#700000", "#800000", "#900000", "#a00000", "#b00000", "#c00000", "#0000ff"]
powerLevelingScale = [[0, 1], [100, 3]]
)toml";

}  // namespace

// The base class is built before the members, so the world is already loaded when MakeHero runs.
// The body runs last, which means that the hero is created before the game counts as open.
CharacterFixture::CharacterFixture() : RulesTest(kCharacterWorld), hero(MakeHero()) {
  // Achievements need an open game, and the gods take notice only once their shrines are found.
  MenuManager::Instance->inASaveFile = true;
  DungeonManager::Instance->ClearDungeon(DungeonId::kDungeon2);
}

CharacterPtr CharacterFixture::MakeHero(std::string_view raceID) {
  // The race is dereferenced at once, so raceID must name one from the world, such as waykin,
  // Impkin or faekin. Each call makes a separate character and leaves the fixture's own hero
  // alone.
  return CharacterMaker::Instance->CreateCharacter("Hero", *CharacterMaker::Instance->GetRace(raceID), 1);
}

CharacterPtr CharacterFixture::MakeMonster(std::string_view monsterID, int level) {
  // Monsters are found through the same lookup as races, so an id from the monster table, such as
  // Rat or king, works here. It must exist, because the result is dereferenced without a test.
  return CharacterMaker::Instance->CreateMonster(*CharacterMaker::Instance->GetRace(monsterID), level);
}

const StatusEffectInfo& CharacterFixture::Status(std::string_view id) {
  const StatusEffectInfo* info = StatusEffectDatabase::Instance->GetStatusEffectInfo(id);
  // A misspelt id stops the test with an error that names it, instead of a null dereference
  // somewhere in the rules. Callers can therefore use the reference without checking.
  if (!info) throw Error("the fixture has no status '{}'", id);
  return *info;
}

// Keeps the order of the character's own list and any repeats, so a test can compare the whole
// result at once: an effect held twice gives its id twice, and a character without effects gives
// an empty list.
std::vector<std::string> CharacterFixture::StatusesOf(const Character& character) {
  std::vector<std::string> ids;
  for (const auto& effect : character.currentStatusEffects) ids.push_back(effect->statusEffectInfo->effectID);
  return ids;
}

// Makes a loose piece of tier 1 that nobody wears yet; the test has to equip it. Each call returns
// a new object, so two pieces with the same id can be changed separately.
EquipPtr CharacterFixture::Piece(std::string_view equipID) {
  auto piece = std::make_shared<EquipItemObject>(equipID);
  piece->tier = 1;
  // A ring becomes legendary, because its family is marked isUniqueLegendary, while sword, shield
  // and plate become common. Both rarities have a bonusMultiplier of 1 in this world. The question
  // can be asked only after the piece has been built from its id.
  piece->rarityID = piece->IsUniqueLegendary() ? "legendary" : "common";
  return piece;
}

// Sets the total and does not add to it: 3 followed by 5 leaves 5. The value goes directly into
// the save, with no purchase and no check against a limit.
void CharacterFixture::SetGuildPoints(std::string_view upgradeID, int points) {
  SaveFile::Instance->guildUpgradePoints[upgradeID] = points;
}

// Useful in pairs: read it before and after an action, and the difference is what the god granted.
int CharacterFixture::GodExp(std::string_view godID) { return GodsManager::Instance->GetCurrentGodExp(godID); }

// Sets the current dungeon and the current menu together, so that code which looks at either one
// finds a run in progress. The menu id is only assigned here; no menu is opened. The world offers
// cellar, with an experience bonus, and endless.
void CharacterFixture::EnterDungeon(std::string_view dungeonID) {
  DungeonManager::Instance->SetCurrentDungeon(DungeonManager::Instance->GetDungeon(dungeonID));
  MenuManager::Instance->currentMenuID = MenuId::kDungeoning;
}

CharacterCard& CharacterFixture::PutOnCard(const CharacterPtr& character, bool opponent) {
  // The character and the caller both keep the address of this card, so cards_ must be a container
  // that leaves its elements in place as it grows. A second card added to one that moves them
  // would leave the first character pointing at freed memory.
  CharacterCard& card = cards_.emplace_back();
  card.opponentCard = opponent;
  card.characterOnCard = character;
  // Links the two in both directions, once the card already knows its side and its character. The
  // card belongs to the fixture, so a character kept beyond the fixture's life must not use it.
  // Calling this again for the same character adds another card, and the earlier one still refers
  // to that character.
  character->SetCard(&card);
  return card;
}

}  // namespace qm
