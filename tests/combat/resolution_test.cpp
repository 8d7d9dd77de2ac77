/*
 * Works out single uses of abilities to the exact point of life, barrier and status stacks. Most
 * rules are rows of a Case table: Check builds a new battle for each row, Use feeds the ability
 * its scripted draws, and ExpectState compares what is left on both sides. The script is part of
 * the expectation, because every draw must be used up; a roll that is added, dropped or moved
 * fails the row even if the damage agrees. Rules that need slots, several uses or several targets
 * have tests of their own towards the end.
 */
#include "combat/abilities/ability_database.h"
#include "combat/battle_fixture.h"
#include "combat/status/current_status_effect.h"
#include "engine/core/strings.h"
#include "save/save_file.h"

namespace qm {
namespace {

// An attack draws to dodge, then for a critical hit, then to block if it can be, then for the spread of its damage.
constexpr float kLands = 0, kDodged = 0.99f, kPlain = 0.9f, kEven = 0.5f, kYes = 0, kNo = 0.99f;

class Resolution : public BattleFixture {
 protected:
  // One row: two kits, an ability, its draws and the state expected afterwards. The kits are
  // applied before the use, so a life of 500 in a kit is where the sum starts.
  struct Case {
    const char* what;
    Kit user;
    const char* ability;
    Kit target;
    // Exactly the draws the use consumes, in order. A perk that does not apply must not roll, so
    // its row has no draw for it.
    std::vector<float> draws;
    int userLife;
    int targetLife;
    /// What else holds afterwards: `+status`, `+status:stacks`, `-status`, `barrier=amount`.
    Kit userAfter = {};
    Kit targetAfter = {};
  };

  // Takes the words one by one: "+shell:10" asks for ten stacks of shell, "+haste" for exactly one
  // and "-weak" for none. Whatever is not named goes unchecked.
  static void ExpectState(Character& character, const Kit& state) {
    for (const std::string_view word : Split(state)) {
      const size_t mark = word.find_first_of("=:");
      const int amount = mark == word.npos ? 1 : std::stoi(std::string(word.substr(mark + 1)));
      if (word.starts_with("barrier=")) {
        EXPECT_EQ(character.barrierCurrent, amount);
        continue;
      }
      const std::string_view id = word.substr(0, mark).substr(1);
      // A status that is absent counts as zero stacks, and it is looked up only once it is known
      // to be there.
      EXPECT_EQ(character.HasStatusEffect(id) ? character.GetCurrentStatusEffect(id)->currentStack : 0,
                word[0] == '+' ? amount : 0)
          << word;
    }
  }

  // Goes straight to the database instead of through a slot, so neither delay nor readiness plays
  // a part. The first hero is always the user.
  static void Use(std::string_view ability, CharacterCard& target, std::vector<float> draws) {
    ScriptedRandom random(std::move(draws));
    AbilityDatabase::Instance->UseAbility(Ability(ability), 0, HeroCard(), target);
    EXPECT_EQ(random.ValuesLeft(), 0);
  }

  // With onAlly the target's kit goes to a second hero and the monster stays plain; otherwise the
  // second hero is the plain one.
  void Check(const std::vector<Case>& cases, bool onAlly = false) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.what);
      Fight({each.user, onAlly ? each.target : ""}, {onAlly ? "" : each.target});
      CharacterCard& target = onAlly ? HeroCard(1) : MonsterCard();
      // An exception is reported under the name of its row, and the rows after it still run.
      EXPECT_NO_THROW(Use(each.ability, target, each.draws));
      EXPECT_EQ(Hero().lifeCurrent, each.userLife);
      EXPECT_EQ(target.characterOnCard->lifeCurrent, each.targetLife);
      ExpectState(Hero(), each.userAfter);
      ExpectState(*target.characterOnCard, each.targetAfter);
    }
  }

  using Draws = std::vector<float>;
  static Draws Join(std::initializer_list<Draws> parts) {
    Draws all;
    for (const Draws& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  }
  /// A hit with these draws between the critical roll and the damage. Every status given takes one.
  static Draws HitWith(const Draws& between) { return Join({{kLands, kPlain}, between, {kEven}}); }
  // For rolls made once the damage is known, such as the spread of thorns or a chance to kill.
  static Draws HitThen(const Draws& after) { return Join({HitWith({}), after}); }

  const Draws hit = HitWith({});
  // The critical roll is drawn even for an attack that is dodged; the block and damage rolls are
  // not.
  const Draws miss = {kDodged, kPlain};
};

// Near a pole the curve is not steady: against an agility of 100, an accuracy of 690 gives a full
// 1 but 700 only 0.9907. Zero and negative values must give 1 as well, not a division gone wrong.
TEST(HitChance, FollowsItsCurveAndSurvivesItsPoles) {
  const struct {
    float accuracy, agility, chance;
  } cases[] = {{100, 100, 0.536f}, {50, 100, 0.345f}, {700, 100, 0.9907f}, {690, 100, 1}, {0, 0, 1}, {5, -3, 1}};
  for (const auto& [accuracy, agility, chance] : cases) {
    EXPECT_NEAR(AbilityDatabase::GetHitChance(accuracy, agility), chance, 0.001) << accuracy << " on " << agility;
  }
}

// A low draw lands and a high one is dodged, so the purrkin's better roll is the higher of its
// two. The faekin's second attempt slips although its draw would land, and it takes no damage
// roll.
TEST_F(Resolution, AnAttackIsDodgedBlockedOrLands) {
  const Kit guard = "shield physicalblockchance=0.3";
  // The block chance includes its limit: with 0.3, a draw of 0.3 blocks and 0.31 does not. A block
  // lets 25 of 100 through. In the row with block4 the blow then goes back as a new attack with
  // its own three draws and takes 200 from the user.
  Check({
      {"a hit", "", "punch", "", hit, 1000, 900},
      {"a dodge", "", "punch", "agility=999", {kDodged, kPlain}, 1000, 1000},
      {"a purrkin dodges on the better of two rolls",
       "",
       "punch",
       "agility=999 purrkin1",
       {0, kDodged, kPlain},
       1000,
       1000},
      {"a faekin without barrier dodges every second hit",
       "",
       "flurry",
       "faekin1",
       {kLands, kPlain, kEven, kLands, kPlain, kLands, kPlain, kEven},
       1000,
       800},
      {"a block leaves a quarter", "", "punch", guard, {kLands, kPlain, 0.3f, kEven}, 1000, 975},
      {"a failed block", "", "punch", guard, {kLands, kPlain, 0.31f, kEven}, 1000, 900},
      {"a last stand", "", "punch", guard + " block5 life=250", {kLands, kPlain, 0.9f, kEven}, 1000, 225},
      {"a block turns the blow on its user, at double power",
       "",
       "punch",
       guard + " block4",
       {kLands, kPlain, kYes, kEven, kYes, kLands, kPlain, kEven},
       800,
       975},
      {"a double takes one whole attempt",
       "",
       "flurry",
       "+double",
       {kLands, kPlain, kLands, kPlain, kEven, kLands, kPlain, kEven},
       1000,
       800},
      {"barrier goes first", "", "punch", "barrier=60", hit, 1000, 960},
      {"a lance passes it", "lances1", "punch", "barrier=60", {kLands, kPlain, kYes, kEven}, 1000, 900},
  });
}

// A critical hit doubles the power in place of the other multipliers: swords2 against a boss does
// exactly 200 once the hit is critical. Without one the bonuses are summed before they are
// applied, and the sword row comes to 150.
TEST_F(Resolution, PowerAndCriticalHits) {
  // The critical chance includes its limit too, as 0.2 against 0.2 shows. Shares are taken of
  // different things: rend takes a quarter of the 800 left, which is 200, or 20 from a boss, while
  // execute takes 50, a twentieth of 1000. A blow that lands costs at least 1 life, hence the
  // results of 999.
  Check({
      {"a critical hit", "meleecritchance=0.2", "punch", "", {kLands, 0.2f, kEven}, 1000, 800},
      {"luck takes the lower roll", "meleecritchance=0.2 +lucky", "punch", "", {kLands, kNo, 0.1f, kEven}, 1000, 800},
      {"tripled", "*CritsDoTripleDamage +hidden", "punch", "", hit, 1000, 700},
      {"multipliers add up", "sword swords2 swords4", "punch", "boss life=900", hit, 1000, 750},
      {"a critical hit forgoes them", "swords2 *AlwaysCrit", "punch", "boss", hit, 1000, 800},
      {"every second spell of a red mage",
       "redmagic5 +cascade",
       "bolt",
       "",
       {kLands, kPlain, kEven, kLands, kPlain, kEven},
       1000,
       700},
      {"weakness and vulnerability cancel", "+weak", "punch", "+vulnerable", hit, 1000, 900},
      {"power is fixed before the first attempt",
       "",
       "sting",
       "",
       {kLands, kPlain, kYes, kEven, kLands, kPlain, kYes, kEven},
       1000,
       800},
      {"a quarter of what is left", "", "rend", "life=800", hit, 1000, 600},
      {"a tenth of that on a boss", "", "rend", "life=800 boss", hit, 1000, 780},
      {"an execution needs twenty stacks", "", "execute", "+shed:19", hit, 1000, 999},
      {"and with them takes a twentieth", "", "execute", "+shed:20", hit, 1000, 950},
      {"wool softens a blow to nothing", "", "punch", "woolkin2", {kLands, kPlain, 0.1f, kEven}, 1000, 999},
  });
}

TEST_F(Resolution, TheAftermathOfAHit) {
  // A defence of 100 halves a hit of 100, so 50 are stopped. Thorns of 2 with a bonus of 5 send
  // back 2 * 50 + 5 = 105, leaving the user 895.
  const Kit thorny = "physicaldefense=100 thorns=2 thornsbonusdamage=5";
  // Leech returns half its damage plus the flat 7, and blackmagic2 doubles the sum: (50 + 7) * 2 =
  // 114. A flat amount at the limit of an int must end at full life instead of wrapping to a
  // negative heal. The extra draw in the thorns and reflect rows is the spread of the damage sent
  // back.
  Check({
      {"life steal", "life=500 lifesteal=7 blackmagic2", "leech", "", hit, 614, 900},
      {"a steal at the cap does not wrap", "life=500 lifesteal=2147483647", "leech", "", hit, 1000, 900},
      {"thorns return what defence stopped", "", "punch", thorny, {kLands, kPlain, kEven, kEven}, 895, 950},
      {"not to a spell", "", "bolt", "magicaldefense=100 thorns=2", hit, 1000, 950},
      {"nor through a double", "+double", "punch", thorny, hit, 1000, 950},
      {"reflect does", "", "bolt", "magicaldefense=100 reflect=1", {kLands, kPlain, kEven, kEven}, 950, 950},
      {"a finishing blow", "", "finish", "life=350", hit, 1000, 0},
      {"spares a boss", "", "finish", "life=350 boss", hit, 1000, 250},
      {"lightning follows a spell, twice over",
       "*MagicAbilitiesHaveLightning",
       "bolt",
       "",
       {kLands, kPlain, kEven, kLands, kPlain, kEven, kLands, kPlain, kEven},
       1000,
       700},
  });
}

// A heal draws only for a critical one, having no dodge, block or spread. A perk that makes it
// critical for certain removes even that draw, so the script is empty.
TEST_F(Resolution, Heals) {
  // Attempts of one heal compound: with whitemagic2 they give 125 and then 156.25, together 281
  // whole points. Toxic stops the target's heal but not the 10 life the user gets from axes1.
  Check(
      {
          {"a heal", "", "mend", "life=500", {kPlain}, 1000, 600},
          {"a critical one", "whitemagic5", "mend", "life=500", {}, 1000, 700},
          {"each attempt builds on the last", "whitemagic2 +cascade", "mend", "life=500", {kPlain, kPlain}, 1000, 781},
          {"toxic", "life=500 axes1", "mend", "life=500 +toxic", {kPlain}, 510, 500},
          {"a revival", "", "revive", "dead", {kPlain}, 1000, 1000},
          {"on the living it only heals", "", "revive", "life=500", {kPlain}, 1000, 600},
          {"a bloodbath counts its own stack", "+shed:11", "bloodbath", "life=500", {kYes, kPlain}, 1000, 620},
      },
      true);
}

// Additions are tested in pairs, one row where the condition holds and one where it just fails,
// such as an axe and a sword or a spell and a blow.
TEST_F(Resolution, WhatAddsToPower) {
  // Ambush counts a full barrier as unhurt: 200 less a barrier of 10 takes 190 from 999 and leaves
  // 809, while a broken barrier brings it down to 100. Shellstrike gains its stacks before the
  // power is worked out, so 8 become 10 and add 10. The vow of peace stops the use before the
  // damage roll, which is why its script ends after two draws.
  Check({
      {"the target's level", "purplemagic2", "punch", "", hit, 1000, 890},
      {"an axe adds life steal", "axe axes4 lifesteal=30", "punch", "", hit, 1000, 870},
      {"a sword does not", "sword axes4 lifesteal=30", "punch", "", hit, 1000, 900},
      {"an unhurt target", "", "ambush", "", hit, 1000, 800},
      {"a hurt one with a broken barrier", "", "ambush", "life=999 maximumbarrier=10", hit, 1000, 899},
      {"a hurt one behind a full barrier", "", "ambush", "life=999 barrier=10", hit, 1000, 809},
      {"the target's stacks", "", "exploit", "+haste:5", hit, 1000, 890},
      {"shell, with the two stacks just gained", "+shell:8", "shellstrike", "", Join({{kYes}, hit}), 1000, 890,
       "+shell:10"},
      {"confidence", "+confident", "punch", "", hit, 1000, 850},
      {"a burn feeds a spell", "", "bolt", "+burn", hit, 1000, 850},
      {"not a blow", "", "punch", "+burn", hit, 1000, 900},
      {"a slash for the mighty", "", "eliteslash", "boss", hit, 1000, 875},
      {"its better", "", "eliteslashplus", "boss", hit, 1000, 850},
      {"wasted on the rest", "swords2", "eliteslashplus", "", hit, 1000, 900},
      {"a woolkin's butt", "woolkin1", "punch", "", Join({{0.1f}, hit}), 1000, 875},
      {"a target bled dry", "*OffensiveAbilitiesTargetAllEnemies", "punch", "+shed:20", hit, 1000, 850},
      {"a target that draws spells", "", "bolt", "*EnemyMagicAbilitiesTargetYouTwice", Join({hit, hit}), 1000, 800},
      {"a vow of peace", "*YouCannotDealDirectDamage", "punch", "", {kLands, kPlain}, 1000, 1000},
      {"a kitkin's barrier halves", "", "punch", "kitkin2 barrier=10", HitWith({0.25f}), 1000, 960},
  });
}

// Perks that make a hit critical for certain work with a script whose critical roll says no. The
// sword has a chance instead and draws 0.25 for it, but only against a wounded target.
TEST_F(Resolution, CriticalHitsByPerk) {
  // Six attempts of 100 would leave 400; the sixth being critical adds another 100 and leaves 300.
  // Hiding is spent by the first attempt, so flurry does 200 + 100 + 100.
  const Draws sixHits = Join({hit, hit, hit, hit, hit, hit});
  Check({
      {"a sword finds a wound", "swords1", "punch", "life=900", HitWith({0.25f}), 1000, 700},
      {"but needs one", "swords1", "punch", "", hit, 1000, 900},
      {"every sixth stab", "dagger daggers4", "barrage", "", sixHits, 1000, 300},
      {"only with a dagger", "sword daggers4", "barrage", "", sixHits, 1000, 400},
      {"every spell", "*MagicAbilitiesAlwaysCrit", "bolt", "", hit, 1000, 800},
      {"and no blow", "*MagicAbilitiesAlwaysCrit", "punch", "", hit, 1000, 900},
      {"a counter", "*CounterattacksCrit", "riposte", "", hit, 1000, 800},
      {"hiding pays once", "+hidden", "flurry", "", Join({hit, hit, hit}), 1000, 600, "-hidden"},
      {"a deadly one", "*ChanceToKillOnCrit +hidden", "punch", "", HitThen({0.5f}), 1000, 0},
      {"not to a boss", "*ChanceToKillOnCrit +hidden", "punch", "boss", HitThen({0.5f}), 1000, 800},
  });
}

TEST_F(Resolution, WhatADodgeOrABlockEarns) {
  // Both kits start at 500 life, so that what is earned can be told from what is lost.
  const Kit nimble = "agility=999 life=500 ";
  const Kit guard = "shield physicalblockchance=0.3 magicalblockchance=0.3 life=500 maximumbarrier=1000 ";
  // A block pays before its damage is taken. The blocked spell first mends 100 barrier, which then
  // absorbs the 25 and ends at 75 with life untouched; the blocked blow ends at 500 + 100 - 25 =
  // 575. Perks that rule out a dodge still use up the dodge draw, whereas those that rule out a
  // block skip the block draw.
  Check({
      {"a breather", "", "punch", nimble + "dodge1 maximumbarrier=50", miss, 1000, 510, "", "barrier=10"},
      {"haste, a double and cover", "", "punch", nimble + "dodge2 dodge5 daggers2", Join({miss, {kYes, kYes, kYes}}),
       1000, 500, "", "+haste +double +hidden"},
      {"a katana is never dodged", "katana katanas4", "punch", nimble, {kDodged, kPlain, kEven}, 1000, 400},
      {"nor does a burdened target dodge",
       "*EnemyCantDodgeIfEnoughStacks",
       "punch",
       nimble + "+haste:10",
       {kDodged, kPlain, kEven},
       1000,
       400},
      {"rags slip every second attempt", "", "flurry", "*YouAlwaysDodgeSecondAbilities",
       Join({hit, {kLands, kPlain}, hit}), 1000, 800},
      {"a blocked blow mends life", "", "punch", guard + "block1 block2", HitWith({kYes}), 1000, 575, "", "barrier=0"},
      {"a blocked spell mends barrier", "", "bolt", guard + "block1 block2", HitWith({kYes}), 1000, 500, "",
       "barrier=75"},
      {"a block stops ailments and steals", "axes2 life=500", "leech", guard, HitWith({kYes}), 500, 475, "", "-shed"},
      {"two hands block without a shield", "", "punch", "twohanding1 physicalblockchance=0.3", HitWith({kYes}), 1000,
       975},
      {"a lance passes a shield", "lance lances4", "punch", guard, hit, 1000, 400},
      {"so do some abilities", "", "pierce", guard, hit, 1000, 400},
      {"a cursed guard", "", "punch", guard + "*CannotBlock", hit, 1000, 400},
  });
}

TEST_F(Resolution, DefenceAndBarrierArePierced) {
  // Defence halves a hit once for each time the hit goes into it.
  const Kit armoured = "physicaldefense=400 magicaldefense=400";
  // Each attempt is cut to whole points by itself, so hail does 4 * 6 + 100 = 124 and not 125. The
  // critical hit goes in with 200 against the remaining 200, which makes one halving and 100
  // damage. Clubs2 returns a quarter of what the barrier absorbed, 15 of 60.
  Check({
      {"not at all", "", "punch", armoured, hit, 1000, 994},
      {"by a quarter", "lances2", "punch", armoured, hit, 1000, 988},
      {"by half", "*AbilitiesHavePhysicalPierce", "punch", armoured, hit, 1000, 975},
      {"neither helps a spell", "lances2 *AbilitiesHavePhysicalPierce", "bolt", armoured, hit, 1000, 994},
      {"a staff does", "staff staves4", "bolt", armoured, hit, 1000, 988},
      {"wholly, every fifth spell", "staves2", "hail", armoured, Join({hit, hit, hit, hit, hit}), 1000, 876},
      {"by half on a critical hit", "lances5 +hidden", "punch", armoured, hit, 1000, 900},
      {"wholly near death", "*IgnorePhysicalDefenseIfEnemyAlmostDead", "punch", armoured + " life=200", hit, 1000, 100},
      {"barrier by chance", "*ChanceToIgnoreBarrier", "punch", "barrier=60", HitWith({0.5f}), 1000, 900, "",
       "barrier=60"},
      {"barrier by nature", "", "pierce", "barrier=60", hit, 1000, 900, "", "barrier=60"},
      {"barrier shattered", "", "shatter", "barrier=600", hit, 1000, 900, "", "barrier=0"},
      {"a club feeds on it", "clubs2 life=500", "punch", "barrier=60", hit, 515, 960},
  });
}

TEST_F(Resolution, StatusesGivenAndTaken) {
  // The first of each random list: vulnerable, frail, double.
  const Draws gives = HitWith({kYes});
  // A status that is given draws between the critical roll and the damage; some perks draw only
  // after the damage, hence HitThen. Where a status is forbidden or its condition fails, no draw
  // is taken at all. Doubling a status needs no second draw, and sap rolls for its status although
  // the attack was dodged.
  Check({
      {"bare fists", "handtohand4 purrkin2", "punch", "", HitWith({0.25f, 0.2f}), 1000, 900, "", "+dizzy +shed"},
      {"not with a sword", "sword handtohand4 purrkin2", "punch", "", hit, 1000, 900, "", "-dizzy -shed"},
      {"shed and poison", "axes2 blackmagic4", "punch", "", HitWith({kYes, kYes}), 1000, 900, "", "+shed +poison"},
      {"a black mage's spell", "blackmagic5", "bolt", "", gives, 1000, 900, "", "+vulnerable"},
      {"a hex", "", "hex", "", gives, 1000, 900, "", "+vulnerable"},
      {"a cursed ring", "*RandomNegativeStatusEffect", "punch", "", HitWith({0.5f, kYes}), 1000, 900, "",
       "+vulnerable"},
      {"a barbed one", "*AbilitiesInflictShedChance", "punch", "", HitThen({0.5f}), 1000, 900, "", "+shed"},
      {"a purple mage's luck", "purplemagic5", "punch", "", HitThen({0.05f, kYes}), 1000, 900, "", "+frail"},
      {"a stat lowered even on a miss", "", "sap", "agility=999", Join({miss, {kYes}}), 1000, 1000, "",
       "+frail -clumsy"},
      {"all of a short list", "", "wither", "", HitThen({kYes, kYes}), 1000, 900, "", "+frail +clumsy"},
      {"a roar", "", "roarplus", "", Join({{kYes}, hit}), 1000, 900, "-weak", "+weak"},
      {"a rally", "", "rally", "", Join({{kYes}, hit}), 1000, 900, "+double", "-double"},
      {"on oneself", "", "lunge", "", gives, 1000, 900, "+weak", "-weak"},
      {"doubled by black magic", "blackmagic1 axes2", "punch", "", gives, 1000, 900, "", "+shed:2"},
      {"a dizzying blow emboldens", "clubs1 handtohand4", "punch", "", HitWith({kYes, kYes}), 1000, 900, "+confident",
       "+dizzy"},
      {"giving one sheds one", "greenmagic4 axes2 +dizzy", "punch", "", gives, 1000, 900, "-dizzy", "+shed"},
      {"none given", "*CannotGiveStatusEffects axes2", "punch", "", hit, 1000, 900, "", "-shed"},
      {"none gained", "axes2", "punch", "*CannotGainStatusEffects", hit, 1000, 900, "", "-shed"},
      {"a dispel", "", "dispel", "+haste +weak", hit, 1000, 900, "", "-haste +weak"},
      {"ailments passed on", "greenmagic5 +dizzy", "punch", "", hit, 1000, 900, "-dizzy", "+dizzy"},
      {"a hit wakes and reveals", "", "punch", "+sleep +hidden", hit, 1000, 900, "", "-sleep -hidden"},
      {"hiding outlasts its own use", "+hidden", "hide", "", {kYes}, 1000, 1000, "+hidden"},
  });
}

TEST_F(Resolution, RetaliationAndRecovery) {
  const Kit hard = "physicaldefense=100 magicaldefense=100 ";
  const Kit drained = "life=500 maximumbarrier=1000 ";
  // The last draw is the spread of the blow that comes back, so rows without an answer use the
  // plain hit.
  const Draws answered = HitThen({kEven});
  // Only what defence stopped is sent back: without defence even the flat thorns bonus is not
  // paid. The drakin doubles the bonus as well, (50 + 5) * 2 = 110. On the user's barrier of 40,
  // thorns of 50 cost 10 life, and the club's owner regains a quarter of those 40. White magic
  // adds 20 to the 10 life of axes1 but sets the barrier to 20 in place of 10.
  Check({
      {"reflect as thorns", "", "punch", hard + "*ReflectAlsoActsAsThorns reflect=1 thorns=4", answered, 950, 950},
      {"life added to thorns", "", "punch", hard + "*MaximumLifeAddedToThorns thorns=1", answered, 450, 950},
      {"thorns ignored", "", "pierce", hard + "thorns=1", hit, 1000, 950},
      {"thorns need something stopped", "", "punch", "thorns=1 thornsbonusdamage=5", hit, 1000, 900},
      {"a drakin doubles reflect", "", "bolt", hard + "drakin2 reflect=1 reflectbonusdamage=5", HitThen({kYes, kEven}),
       890, 950},
      {"thorns on barrier feed a club", "barrier=40", "punch", hard + "clubs2 thorns=1", answered, 990, 960},
      {"an exploding fist", "handtohand5 meleeattack=83", "punch", "", answered, 1000, 880},
      {"barrier steal", drained + "barriersteal=7", "siphon", "", hit, 500, 900, "barrier=57"},
      {"a little after each attempt", drained + "axes1 staves1", "flurry", "", Join({hit, hit, hit}), 530, 700,
       "barrier=30"},
      {"white magic adds life but replaces barrier", drained + "axes1 staves1 whitemagic4", "punch", "", hit, 530, 900,
       "barrier=20"},
  });
}

TEST_F(Resolution, HealsWithMoreToThem) {
  const Kit drained = "life=500 maximumbarrier=1000 ";
  // The order and the measure matter here. Toxic must go before the heal, or the heal would come
  // to nothing. Miracle uses the healer's maximum life of 300, giving the target 500 + 300 = 800
  // and a barrier of 300. Bask pays its user 10 life and 10 barrier for each of the five stacks of
  // shell.
  Check(
      {
          {"a cleansing comes first", "", "cleanse", "life=500 +toxic", {kPlain}, 1000, 600, "", "-toxic"},
          {"barrier too", "", "ward", drained, {kPlain}, 1000, 600, "", "barrier=100"},
          {"a full heal is the healer's measure",
           "maximumlife=300 life=300",
           "miracle",
           drained,
           {kPlain},
           300,
           800,
           "",
           "barrier=300"},
          {"always critical", "*AlwaysCrit", "mend", drained, {}, 1000, 700, "", "barrier=0"},
          {"a shell mends its wearer",
           drained + "+shell:5",
           "bask",
           drained,
           {kPlain},
           550,
           600,
           "barrier=50 +regenlife +regenbarrier"},
          {"a deeper bloodbath", "+shed:3", "bloodbathplus", drained, {kYes, kPlain}, 1000, 600},
      },
      true);
}

// The monster's first slot holds a melee ability and its second a spell, both ready beforehand, so
// a slot that is no longer ready was either delayed or set off. The use counts tell the two apart:
// a delay adds no use to the target.
TEST_F(Resolution, OtherSlotsAreSetOffOrDelayed) {
  const struct {
    const char *user, *ability, *target;
    int userUses, targetUses;
    bool meleeReady, spellReady;
  } cases[] = {{"", "punch", "", 1, 0, true, true},
               {"", "disarm", "", 1, 0, false, true},
               {"", "silence", "", 1, 0, true, false},
               {"", "trip", "", 1, 0, false, true},
               {"club clubs4", "punch", "", 1, 0, false, true},
               {"/bolt", "spellblade", "", 2, 0, true, true},
               {"", "punch", "dodge4 agility=999999", 1, 1, false, true},
               {"", "punch", "/bash shield physicalblockchance=0.11", 1, 1, true, true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(Concat(each.user, " ", each.ability, " on ", each.target));
    Fight({each.user}, {Concat("/sure /bolt ", each.target)});
    const auto& slots = MonsterCard().abilityCards;
    for (const auto& slot : slots) slot->ReadyAbility();
    // The script is longer than needed because the number of draws varies from row to row and is
    // not checked. At 0.2 an attack lands unless the target's agility is enormous, as in the dodge
    // row.
    const ScriptedRandom random(Draws(40, 0.2f));
    AbilityDatabase::Instance->UseAbility(Ability(each.ability), 0, HeroCard(), MonsterCard());
    EXPECT_EQ(Hero().DataGetTotalAbilityUsesInt(), each.userUses);
    EXPECT_EQ(Monster().DataGetTotalAbilityUsesInt(), each.targetUses);
    EXPECT_EQ(slots[0]->IsAbilityReady(), each.meleeReady);
    EXPECT_EQ(slots[1]->IsAbilityReady(), each.spellReady);
  }
}

TEST_F(Resolution, AnImpkinsDodgeMakesOneHitCritical) {
  Fight({"impkin2 agility=999"}, {""});
  {
    const ScriptedRandom random(miss);
    AbilityDatabase::Instance->UseAbility(Ability("punch"), 0, MonsterCard(), HeroCard());
  }
  // The dodge pays for the first attempt only: 200 + 100 + 100 leaves 600.
  Use("flurry", MonsterCard(), Join({hit, hit, hit}));
  EXPECT_EQ(Monster().lifeCurrent, 600);
}

TEST_F(Resolution, ARedMagesSpellMayCastAnother) {
  Fight({"redmagic2 /lightning"}, {""});
  // After the first spell a draw of 0.1 sets off the lightning slot; after the lightning 0.11 is
  // just too high, and the chain stops at two hits.
  Use("bolt", MonsterCard(), Join({hit, {0.1f, kNo}, hit, {0.11f}}));
  EXPECT_EQ(Monster().lifeCurrent, 800);
}

// Flurry goes on after its first attempt has killed the monster, and the further attempts must not
// raise the kill count.
TEST_F(Resolution, ADeathCountsOnceHoweverOftenTheBodyIsHit) {
  Fight({"handtohand1 *ChanceToKillOnCrit meleecritchance=1"}, {"life=50", ""});
  const ScriptedRandom random(std::vector<float>(40, kEven));
  // Without agility on the target, draws of 0.5 are sure to land.
  Monster().statAmountsWithEquipBonuses.Set("agility", 0);
  AbilityDatabase::Instance->UseAbility(Ability("flurry"), 0, HeroCard(), MonsterCard());
  EXPECT_EQ(Hero().totalKills, 1);
  EXPECT_EQ(Monster(1).lifeCurrent, 750);
  EXPECT_TRUE(Achieved("Nope"));
  EXPECT_FALSE(Achieved("Flyswatter"));
}

TEST_F(Resolution, AbilitiesThatSetEachOtherOffComeToAnEndEveryTime) {
  Fight({"/echo /reecho"}, {"maximumlife=9000000 life=9000000"});
  // One use sets off a hundred more and then stops. The second round must add 101 again, so the
  // limit applies to each chain and is not used up for the battle. The huge life keeps the target
  // standing throughout.
  for (const int uses : {101, 202}) {
    HeroCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Hero().DataGetTotalAbilityUsesInt(), uses);
  }
}

// A counter answers only if its slot is ready and the attack is of its kind: riposte lets a spell
// pass. Riposte does not prevent the blow it answers, but reflectmagic leaves its owner unhurt.
TEST_F(Resolution, ReadyCountersAnswerTheirKindOfAttack) {
  const struct {
    const char *ability, *counter;
    bool ready, answers, hurts;
  } cases[] = {{"sure", "/riposte", true, true, true},
               {"sure", "/riposte", false, false, true},
               {"bolt", "/riposte", true, false, true},
               {"bolt", "/reflectmagic", true, true, false}};
  for (const auto& each : cases) {
    Fight({""}, {each.counter});
    if (each.ready) MonsterCard().abilityCards[0]->ReadyAbility();
    AbilityDatabase::Instance->UseAbility(Ability(each.ability), 0, HeroCard(), MonsterCard());
    EXPECT_EQ(Hero().IsCharacterInjured(), each.answers) << each.ability << each.counter;
    EXPECT_EQ(Monster().IsCharacterInjured(), each.hurts) << each.ability << each.counter;
  }
}

TEST_F(Resolution, AnImbueChargesMeleeSlotsForOneUse) {
  Fight({"/sure /bolt"}, {""});
  Use("imbue", HeroCard(), {});
  EXPECT_FALSE(HeroCard().abilityCards[1]->IsAbilityCharged());
  // One script serves both uses, four draws each, and therefore stands outside the loop. The first
  // use spends the charge for 200, the second does the usual 100.
  const ScriptedRandom random({kNo, kLands, kPlain, kEven, kNo, kLands, kPlain, kEven});
  for (const int life : {800, 700}) {
    HeroCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Monster().lifeCurrent, life);
  }
}

TEST_F(Resolution, AMonsterCanBeMuggedTenTimes) {
  // Eleven attempts must not kill the monster, and none may miss, hence the large life and the
  // missing agility.
  Fight({""}, {"maximumlife=9000 life=9000 agility=0"});
  const Inventory& bag = SaveFile::Instance->dungeonInventory;
  std::vector<int64_t> purse;
  for (int attempt = 0; attempt < 11; ++attempt) {
    AbilityDatabase::Instance->UseAbility(Ability("mug"), 0, HeroCard(), MonsterCard());
    purse.push_back(bag.currencyAmount);
  }
  // The tenth attempt still pays and the eleventh adds nothing, which fixes the limit from both
  // sides.
  EXPECT_GT(purse[9], purse[8]);
  EXPECT_EQ(purse[10], purse[9]);
}

}  // namespace
}  // namespace qm
