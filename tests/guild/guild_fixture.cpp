/*
 * Supplies the guild tests with a small rule set, an opened game and helpers for hiring members,
 * granting upgrades, moving the clock and turning records into XML and back. SetUp starts the
 * rules and initialises the save, and the helpers then work on that same save file. Changing a
 * number in the rules can therefore break expectations in tests that never mention it.
 */
#include "guild/guild_fixture.h"

#include <sstream>

#include "frame/menu_manager.h"

namespace qm {
namespace {

// An entry with "like" takes over another entry's fields and overrides those it names, so a change
// to rat also reaches bat. Many values are kept flat to make results predictable: prices are equal
// in all tiers, and both ends of a currency range are the same, so cellar always has 10 to give.
// The extremes are deliberate test material: abyss is endless, has no ordinary monsters and
// requires cellar, uniquelegendary has a rarity of -1, and snow has no roll chances. The
// storehouse costs 100 for its first upgrade, and 100 with two planks for its second.
constexpr std::string_view kGuildWorld = R"toml(
[stat]
maximumlife = { baseAmount = 100, minAmount = 1, amountPerEP = 1 }
maximumbarrier = {}
agility = {}
meleedelay = { statDisplayType = "Float" }
expeditionpower = { owner = "Summary" }

[skill]
level = { maxLevel = 9999, overallLevelSkill = true }
trained = { template = true, maxLevel = 999, expPerLevel = 10 }
dodge = { like = "trained" }
handtohand = { like = "trained" }
twohanding = { like = "trained" }
sense = { like = "trained" }
itemlore = { like = "trained" }
security = { like = "trained" }

[perk.waykin2]

[race.waykin]

[monster]
rat = { level = 100, maximumLifePerLevel = 20, statDefeatBonus = "maximumlife", statPerDefeatBonus = 2 }
bat = { like = "rat", statPerDefeatBonus = 3 }
ratking = { level = 100, maximumLifePerLevel = 40 }
mimic = {}

[settings.CharacterMaker]
powerLevelingScale = [[0, 1], [100, 1]]

[ability.punch]

[status]
okay = {}
elite = {}
abyssalaegis = {}

[rarity]
common = { bonusMultiplier = 1, rarity = 100 }
legendary = { bonusMultiplier = 1, rarity = 20 }
uniquelegendary = { rarity = -1 }

[plus_modifier.plain]
rarity = 100

[item.plank]

[equip_type.QuickCape]

[equipment]
cloak = { equipType = "QuickCape", equipSlot = "Back" }
relic = { like = "cloak", isUniqueLegendary = true }

[settings.ItemDatabase]
baseItemValuesPerTier = [10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10]
baseEquipmentValuesPerTier = [50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50]

[droplist.cellar]
droppableItems = [{ itemInfo = "plank" }, { itemInfo = "cloak", reducedDropChance = true }]

[dungeonevent]
herbs = { eventType = "MaterialGatheringSpot", specificItemDropsList = ["plank", "plank", "plank"] }
pit = { eventType = "Trap" }
hoard = {}

[dungeonupgrade.encounterrate]
amountPerPoint = 0.25

[dungeon.cellar]
dungeonTier = 1
floors = 2
itemDropList = "cellar"
events = ["herbs", "pit"]
monsters = ["rat", "bat"]
bossMonsters = ["ratking"]
currencyDropRange = [10, 10]

[dungeon.abyss]
like = "cellar"
bossDungeon = true
endlessDungeon = true
requiredDungeon = "cellar"
monsters = []
currencyDropRange = [1000000, 1000000]

[settings.DungeonManager]
dungeonDatabase = ["cellar"]
postgameDungeonDatabase = ["abyss"]
bossChest1 = "hoard"
mimicMonster = "mimic"

[guildupgrade]
vigour = { amountPerUpgrade = 0.5, upgradeStats = ["maximumlife"] }
vigourtoo = { like = "vigour" }
goldfind = { amountPerUpgrade = 0.25 }
dungeonexp = { like = "goldfind" }
shopstock = { like = "goldfind" }
extraslay = { like = "goldfind" }
needlessquestobjective = { like = "goldfind" }
questgoldrewards = { like = "goldfind" }
triplerewardchance = { like = "goldfind" }
negativeeventchance = { like = "goldfind" }
additionalbosschest = { like = "goldfind" }
positiveeventchance = {}
legendarydroprate = {}
materialdroprate = {}
droprateevents = {}
skillexp = {}

[questrank]
e = { rank = "E", revealedOnBuildingLevel = 1 }
eplus = { rank = "EPlus", revealedOnBuildingLevel = 2 }

[quest]
rats = { monsterToDispatch = "rat", targetAmount = 10, currencyReward = 101, expReward = 600 }
morerats = { like = "rats", questRank = "EPlus" }
ratking = { monsterToDispatch = "ratking", targetAmount = 1, expReward = 50, bigBossQuest = true }
nimble = { requiredSkillLevel = "dodge", targetAmount = 10, finishQuestTextCutsceneOther = "praise" }
build = { locationToLevel = "storehouse", targetAmount = 2 }
delve = { endlessDungeonQuest = true, targetAmount = 20 }

[cutscene.praise]
cutsceneText = ["Praise"]
usesBestCharacterInSkill = "dodge"

[achievement.Builder]
achievementCategory = "PageTwo"
rewardCurrency = 25

[god.godlife]
statUpgrades = [{ stat = "maximumlife", amountPerUpgrade = 2 }]
plusUpgradeCosts = [{ material = "plank", materialAmount = 1, currencyCost = 100 }]

[god.goddeath]

[godability.godabilitylife]
god = "godlife"

[location.storehouse]
townBuilding = true
locationUpgradeCosts = [
  { currencyCost = 100 }, { currencyCost = 100, material2 = "plank", material2Cost = 2 }, {}, {}, {}, {}, {},
]

[location.guildhouse]
like = "storehouse"
locationMenus = [{ menuID = "ExpeditionsMenu", requiredLevel = 2 }]

[location.tavern]
like = "storehouse"
gambleShop = true

[location.adventurerguild]
like = "storehouse"
shopItems = [{ itemInfo = "plank", amountInShop = 3 }, { itemInfo = "relic", rankRequired = "D" }]

[location.shopitems]
like = "storehouse"
townBuilding = false
marketBuilding = true
shopItems = [{ itemInfo = "plank", amountInShop = 3 }, { itemInfo = "cloak", levelAppearsAt = 2 }]

[weather]
sunny = { rollChances = 3 }
rain = { rollChances = 1 }
snow = { rollChances = 0 }
)toml";

}  // namespace

void GuildFixture::SetUp() {
  StartRules(kGuildWorld);
  // Autosaving is off before the game is initialised and marked as open, so that it does not write
  // files in the middle of a test.
  Save().autosaveOption = false;
  Save().Initialize();
  // The tests never pass through the title menu, so the flag that a game is open is set by hand.
  MenuManager::Instance->inASaveFile = true;
}

// Adds an ally of the hero's race to the roster. The pointer returned refers to the roster's own
// member, so changes made through it are changes to the game.
CharacterPtr GuildFixture::Hire() {
  CharacterPtr member = CharacterMaker::Instance->CreateCharacter("Pip", Hero().Race(), 1);
  member->characterType = CharacterType::Ally;
  // The ID is assigned before the member joins, so the roster never holds one without it.
  member->characterID = CharacterMaker::Instance->AssignCharacterID();
  Save().characterRoster.push_back(member);
  return member;
}

void GuildFixture::SetBonus(std::string_view upgradeID, float bonus) {
  // Most of these upgrades are worth 0.25 a point, so a bonus of 0.5 becomes 2 points. The cast
  // cuts off the rest: 0.3 becomes 1 point and grants only 0.25. For vigour, at 0.5 a point, the
  // same 2 points are worth 1.0.
  Save().guildUpgradePoints[upgradeID] = static_cast<int>(bonus * 4);
}

// Moves only the platform's date and time; no frame runs here.
void GuildFixture::MoveClock(double seconds) { platform.now = platform.now.AddSeconds(seconds); }

// The element returned points into the fixture's document. The next call loads over that document,
// so an element from an earlier call must not be used after it.
XmlElement GuildFixture::Parse(const std::string& xml) {
  // Malformed text fails the test but does not stop it, so the caller may then receive an empty
  // element.
  EXPECT_TRUE(document_.load_string(xml.c_str())) << xml;
  return document_.first_child();
}

// Gives the record as one line of XML, which tests can compare with a literal.
std::string GuildFixture::Written(const IXml& record) {
  pugi::xml_document document;
  std::ostringstream text;
  // The raw format adds no indentation or line breaks. The node printed belongs to the local
  // document, which has to live until the text is written.
  record.SaveToXml(document).print(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace qm
