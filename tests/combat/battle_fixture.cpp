/*
 * Turns short text kits into a running battle for tests to act on. The rules are a hand-written
 * TOML world, extended in code with a blank record for the ids the rules name. Fight reads each
 * kit twice: Equip first hands out abilities, gear and perks and recalculates the stats, and once
 * cards or battle are set up, Condition overwrites life, barrier and stat totals with fixed
 * numbers. That order matters, because a later recalculation could replace the hand-set totals.
 * Lives and Achieved then let a test read the outcome.
 */
#include "combat/battle_fixture.h"

#include <fmt/format.h>

#include "characters/character_maker.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"
#include "items/ids/unique_effect_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

// The equipment table has to stay last, because BattleWorld appends ring lines straight after this
// text and they belong to whichever table is open there. Abilities share a flat power of 100 with
// no scaling stat, so damage can be followed without a user's attack. Stats, perks, skills,
// achievements and unique effects are left out here because BattleWorld adds them, and TOML
// forbids defining the same table twice.
constexpr std::string_view kBattleWorld = R"toml(
[race.waykin]
faces = "faces/waykin"

[monster]
rat = { level = 10 }

[ability]
base = { template = true, basePower = 100, powerScaleStat = "NONE", baseDelay = 4, baseAccuracy = 100 }
attack = { like = "base", basicWeaponAttack = true }
punch = { like = "base" }
shieldblock = { like = "base" }
fistexplosion = { like = "base" }
execute = { like = "base" }
mug = { like = "base" }
flurry = { like = "base", attemptsPerTarget = 3 }
barrage = { like = "base", attemptsPerTarget = 6 }
leech = { like = "base", lifeStealScale = 0.5 }
sting = { like = "base", statusEffectsInflicted = [{ statusEffect = "vulnerable", statBonus = "swordmastery" }], attemptsPerTarget = 2 }
finish = { like = "base", uniqueAbilityEffects = ["KillIfLessThanQuarterLife"] }
rend = { like = "base", uniqueAbilityEffects = ["DealQuarterCurrentLifeAndBarrierAsDamage"] }
sure = { like = "base", cannotBeDodged = true }
echo = { like = "sure", uniqueAbilityEffects = ["ActivateMeleeAbilityOnUse"] }
reecho = { like = "echo" }
volley = { like = "sure", targetType = "RandomOpponents" }
riposte = { like = "sure", whenReadyAction = "WaitUntilPhysicallyAttacked" }
bolt = { like = "sure", abilityType = "MagicAttack", damageType = "Magical" }
lightning = { like = "bolt" }
hail = { like = "bolt", attemptsPerTarget = 5 }
storm = { like = "bolt", targetType = "AllOpponents" }
reflectmagic = { like = "bolt", whenReadyAction = "WaitUntilMagicallyAttacked" }
eliteslash = { like = "base" }
eliteslashplus = { like = "base" }
roarplus = { like = "base" }
ambush = { like = "base", uniqueAbilityEffects = ["DoubleDamageIfEnemyFullLifeOrBarrier"] }
exploit = { like = "base", uniqueAbilityEffects = ["BonusPowerFromTargetStatusesAndStacks"] }
shellstrike = { like = "base", uniqueAbilityEffects = ["GainStacksOfShellBeforeAbilityActivates", "StrikeLightningDependingOnShellStacks"] }
pierce = { like = "base", cannotBeBlocked = true, ignoreThorns = true, uniqueAbilityEffects = ["IgnoreBarrier"] }
shatter = { like = "base", uniqueAbilityEffects = ["DestroyBarrierComplety"] }
siphon = { like = "base", barrierStealScale = 0.5 }
dispel = { like = "base", uniqueAbilityEffects = ["RemoveAllPositiveStatusEffects"] }
hex = { like = "base", uniqueAbilityEffects = ["GiveRandomNegativeStatusEffect"] }
rally = { like = "base", uniqueAbilityEffects = ["GiveRandomPositiveStatusEffect"] }
sap = { like = "base", uniqueAbilityEffects = ["LowerRandomStatStatusEffect"] }
wither = { like = "base", uniqueAbilityEffects = ["LowerMultipleRandomStatStatusEffects"] }
lunge = { like = "base", statusEffectsInflicted = [{ statusEffect = "weak", statBonus = "swordmastery", inflictSelfInstead = true }] }
trip = { like = "base", uniqueAbilityEffects = ["ResetDelayOfARandomEnemyAbility"] }
disarm = { like = "base", uniqueAbilityEffects = ["ResetDelayOfAllEnemyMeleeAbilities"] }
silence = { like = "base", uniqueAbilityEffects = ["ResetDelayOfAllEnemyMagicAbilities"] }
spellblade = { like = "base", uniqueAbilityEffects = ["ActivateMagicAbilityOnUse"] }
bash = { like = "sure", whenReadyAction = "WaitUntilBlocking" }
hide = { like = "base", abilityType = "Buff", targetType = "Self", statusEffectsInflicted = [{ statusEffect = "hidden", statBonus = "swordmastery" }] }
imbue = { like = "base", abilityType = "Imbue", targetType = "Self" }
mend = { like = "base", abilityType = "Heal", targetType = "SingleAlly", usableOutsideCombat = true }
bloodbath = { like = "mend" }
bloodbathplus = { like = "mend" }
cleanse = { like = "mend", uniqueAbilityEffects = ["RemoveAllNegativeStatusEffects"] }
ward = { like = "mend", uniqueAbilityEffects = ["RestoreBarrier"] }
miracle = { like = "mend", uniqueAbilityEffects = ["FullHeal"] }
bask = { like = "mend", uniqueAbilityEffects = ["HealEqualToShellStacks", "GainLifeAndBarrierRegenByLevel"] }
revive = { like = "mend", targetDeadCharacters = true, whenReadyAction = "WaitUntilAllyIsDead", uniqueAbilityEffects = ["ReviveTarget"] }

[status]
okay = { allowInRandomLists = false }
ko = { positiveEffect = false, canBeRemoved = false, allowInRandomLists = false }
lasting = { template = true, baseDuration = 100, baseEffect = 0.5, totalStack = 99 }
vulnerable = { like = "lasting", positiveEffect = false }
weak = { like = "vulnerable" }
toxic = { like = "vulnerable" }
sleep = { like = "vulnerable" }
poison = { like = "vulnerable", isDoT = true, stackDamageStat = "magicpower" }
burn = { like = "poison" }
shed = { like = "poison", baseEffect = 0 }
double = { like = "lasting" }
hidden = { like = "lasting" }
lucky = { like = "lasting" }
cascade = { like = "lasting" }
guardian = { like = "lasting" }
haste = { like = "lasting" }
shell = { like = "lasting" }
confident = { like = "lasting" }
regenlife = { like = "lasting" }
regenbarrier = { like = "lasting" }
dizzy = { like = "vulnerable" }
frail = { like = "vulnerable", statDownEffect = true }
clumsy = { like = "frail" }

[rarity]
common = { bonusMultiplier = 1 }

[item.ore]
itemType = "Material"
subItemType = "Ore"

[equip_type]
Sword = { equippableOnCharacter = true }
Katana = { equippableOnCharacter = true }
Dagger = { equippableOnCharacter = true }
Club = { equippableOnCharacter = true }
Staff = { equippableOnCharacter = true }
Lance = { equippableOnCharacter = true }
Axe = { equippableOnCharacter = true }
Shield = { equippableOnCharacter = true }
GoldRing = { equippableOnCharacter = true }

[god]
godwarfare = {}
godknowledge = {}
godprotection = {}
godlife = {}
goddeath = {}

[dungeon]
dungeon1 = { currencyDropRange = [10, 10] }

[settings.DungeonManager]
dungeonDatabase = ["dungeon1"]

[settings.CharacterMaker]
customizationColorDatabase = ["#000000"]
powerLevelingScale = [[0, 1], [100, 1]]

[equipment]
sword = { equipSlot = "Weapon", subItemType = "Sword", abilityOnEquip = "punch" }
katana = { like = "sword", subItemType = "Katana" }
dagger = { like = "sword", subItemType = "Dagger" }
club = { like = "sword", subItemType = "Club" }
staff = { like = "sword", subItemType = "Staff" }
lance = { like = "sword", subItemType = "Lance" }
axe = { like = "sword", subItemType = "Axe" }
shield = { equipSlot = "Offhand", subItemType = "Shield", canBlockPhysical = true, canBlockMagical = true }
)toml";

// Words that Equip takes as gear without a leading star. They have to match the ids in the
// equipment table above; a piece missing from this list would be passed over in silence.
constexpr std::string_view kGear[] = {"sword", "katana", "dagger", "club", "staff", "lance", "axe", "shield"};

/// Adds a blank record for every id that the rules name, and a ring for every unique effect.
std::string BattleWorld() {
  std::string toml(kBattleWorld);
  // The template arrives as a parameter and not as a constant, hence fmt::runtime. Literal braces
  // in it must be doubled, and an id used twice is written {0}.
  const auto addAll = [&](const auto& ids, std::string_view line) {
    for (const std::string_view id : ids) toml += fmt::format(fmt::runtime(line), id) + "\n";
  };
  // The rings must be added first, while the equipment table is still open. After the next call a
  // unique_effect header has been opened, and these lines would land in that table instead.
  addAll(
      UniqueEffectId::kAll,
      R"({0} = {{ equipSlot = "Accessory", subItemType = "GoldRing", isUniqueLegendary = true, uniqueLegendaryEffects = ["{0}"] }})");
  // The same 50 for every effect lets a test work out a ring's influence without looking up its
  // record.
  addAll(UniqueEffectId::kAll, "[unique_effect.{}]\namountPerTier = 50");
  addAll(StatId::kAll, "[stat.{}]");
  addAll(PerkId::kAll, "[perk.{}]");
  addAll(SkillId::kAll, "[skill.{}]\nmaxLevel = 999\nexpPerLevel = 1000000");
  addAll(AchievementId::kAll, "[achievement.{}]");
  return toml;
}

// Handles the parts of a kit that have to exist before stats are calculated. Stat settings,
// statuses and the like match no branch here and are left for Condition. For example, "/attack
// sword *X life=300" fills slot 0 with attack, equips the sword and the ring X, and skips the last
// word.
void Equip(Character& character, std::string_view kit) {
  int slot = 0;
  for (std::string_view word : Split(kit)) {
    // Reading the first character requires non-empty words. Abilities fill the slots in the order
    // they are written, starting at 0.
    if (word[0] == '/') {
      character.SetAbilitySlot(slot++, word.substr(1));
    } else if (word[0] == '*' || Contains(kGear, word)) {
      // The comparison yields 1 for a starred ring and 0 for plain gear, so only the star is cut
      // off. The star is needed because kGear does not list the rings.
      auto piece = std::make_shared<EquipItemObject>(word.substr(word[0] == '*'));
      piece->tier = 1;
      character.EquipEquipment(piece);
    } else if (Contains(PerkId::kAll, word)) {
      character.AddPerk(word);
    }
  }
  // Runs once after the whole kit, so that perks named after the gear are included in the totals
  // as well.
  character.UpdateStats();
}

// Puts a character into an exactly known state by writing current values and finished totals
// directly. Words are applied from left to right, and the defaults come first so that the kit can
// override them: "life=300" leaves 300 life with a maximum of 1000.
void Condition(Character& character, const std::string& kit) {
  const std::string plain =
      "maximumlife=1000 life=1000 maximumbarrier=0 barrier=0 agility=1 meleeaccuracy=1 physicaldefense=0 "
      "magicaldefense=0 meleecritchance=0 magiccritchance=0 " +
      kit;
  // The words are views into the text they were split from, which is why the joined string is kept
  // in a named variable that outlives the loop.
  for (const std::string_view word : Split(plain)) {
    const size_t mark = word.find_first_of("=:");
    const std::string_view name = word.substr(0, mark);
    // A word without a mark counts as 1, so "+poison" adds one stack and "+poison:3" three. Text
    // after the mark that is not a number makes std::stof throw.
    const float amount = mark == word.npos ? 1 : std::stof(std::string(word.substr(mark + 1)));
    if (word[0] == '+') {
      // The character is named as its own giver, so perks and stats that scale a given effect are
      // taken from the one that receives it.
      character.AddStatusEffect(StatusEffectDatabase::Instance->RequireStatusEffect(name.substr(1)), 0, 1, amount,
                                &character);
    } else if (name == "life") {
      character.lifeCurrent = amount;
    } else if (name == "barrier") {
      // This sets the maximum as well, so a barrier starts out full. For a partly used one,
      // maximumbarrier has to follow in the kit: "barrier=50 maximumbarrier=80".
      character.barrierCurrent = amount;
      character.statAmountsWithEquipBonuses.Set(StatId::kMaximumBarrier, amount);
    } else if (mark != word.npos) {
      // Only words with a mark set a stat. Perks, gear and abilities have none, so Equip's words
      // drop through without effect.
      character.statAmountsWithEquipBonuses.Set(name, amount);
    }
    if (word == "boss") character.isBoss = true;
    // Death takes effect at the word's place in the kit, so settings written after it are applied
    // to a character already dead.
    if (word == "dead") character.KillCharacter();
  }
  // Status effects may have marked the stats as stale. Clearing the mark keeps the next
  // RefreshStatsIfDirty from recalculating and wiping out the totals written above.
  character.isStatDirty = false;
}

}  // namespace

BattleFixture::BattleFixture() : RulesTest(BattleWorld()) {}

// Starts a battle from one kit per character, heroes first. The order of the kits becomes the
// order of the party and of the opponents passed to NewBattle, and a test can rely on it when
// reading results.
void BattleFixture::Fight(const std::vector<Kit>& heroes, const std::vector<Kit>& monsters, BattleType type) {
  // Heroes are numbered by counting the party cards, so the party has to be empty when the loop
  // below begins.
  Restart();
  MenuManager::Instance->inASaveFile = true;
  SaveFile::Instance->totalEffectsOption = 1;
  DungeonManager& run = *DungeonManager::Instance;
  // The dungeon and the combat state are set before NewBattle, so the battle begins inside a run.
  run.SetCurrentDungeon(run.GetDungeon("dungeon1"));
  run.currentDungeonState = DungeonState::Combat;
  Object& screen = engine->CurrentScene().Root().AddChild("screen");
  Template("opponentRows").Instantiate(screen);

  CharacterMaker& maker = *CharacterMaker::Instance;
  for (const Kit& kit : heroes) {
    // The count is taken before this hero's card is added, so the number passed here starts at 1
    // while the card's index below starts at 0.
    const CharacterPtr hero = maker.CreateCharacter("Hero", *maker.GetRace("waykin"), Count(Battle().partyCards) + 1);
    Equip(*hero, kit);
    auto& card = Template("partyCard").Instantiate<CharacterCard>(screen);
    card.InitializeCard(hero, Count(Battle().partyCards));
    Battle().partyCards.emplace_back(&card);
    // Comes after both Equip and InitializeCard, so that neither can disturb the fixed numbers.
    Condition(*hero, kit);
  }

  std::vector<CharacterPtr> opponents;
  // The emplace_back call returns the stored pointer, which is equipped at once. Monsters get
  // their abilities before NewBattle sees them, but their fixed numbers only afterwards.
  for (const Kit& kit : monsters) Equip(*opponents.emplace_back(maker.CreateMonster(*maker.GetRace("rat"), 0)), kit);
  Battle().NewBattle(opponents, type);
  // Kits and opponents share an index, since the vector was filled in kit order and still holds
  // the characters now in battle.
  for (size_t place = 0; place < monsters.size(); ++place) Condition(*opponents[place], monsters[place]);
}

const AbilityInfo& BattleFixture::Ability(std::string_view id) { return AbilityDatabase::Instance->GetAbility(id); }

std::vector<int> BattleFixture::Lives(const CardList& cards) {
  std::vector<int> lives;
  for (const Ref<CharacterCard>& card : cards) {
    // Empty cards are skipped, so positions in the result match card positions only when no card
    // before them is empty. Dead characters still on a card keep their entry.
    if (card->characterOnCard) lives.push_back(card->characterOnCard->lifeCurrent);
  }
  return lives;
}

bool BattleFixture::Achieved(std::string_view achievementID) {
  return AchievementManager::Instance->HasCompletedAchievement(achievementID);
}

}  // namespace qm
