#include "combat/abilities/ability_database.h"
#include "combat/battle_fixture.h"
#include "save/save_file.h"

namespace qm {
namespace {

// An attack draws to dodge, then for a critical hit, then to block if it can be, then for the spread of its damage.
constexpr float kLands = 0, kDodged = 0.99f, kPlain = 0.9f, kEven = 0.5f, kYes = 0, kNo = 0.99f;

class Resolution : public BattleFixture {
 protected:
  struct Case {
    const char* what;
    Kit user;
    const char* ability;
    Kit target;
    std::vector<float> draws;
    int userLife;
    int targetLife;
  };

  static void Use(std::string_view ability, CharacterCard& target, std::vector<float> draws) {
    ScriptedRandom random(std::move(draws));
    AbilityDatabase::Instance->UseAbility(Ability(ability), 0, HeroCard(), target);
    EXPECT_EQ(random.ValuesLeft(), 0);
  }

  void Check(const std::vector<Case>& cases, bool onAlly = false) {
    for (const Case& each : cases) {
      SCOPED_TRACE(each.what);
      Fight({each.user, onAlly ? each.target : ""}, {onAlly ? "" : each.target});
      CharacterCard& target = onAlly ? HeroCard(1) : MonsterCard();
      EXPECT_NO_THROW(Use(each.ability, target, each.draws));
      EXPECT_EQ(Hero().lifeCurrent, each.userLife);
      EXPECT_EQ(target.characterOnCard->lifeCurrent, each.targetLife);
    }
  }

  const std::vector<float> hit = {kLands, kPlain, kEven};
};

TEST(HitChance, FollowsItsCurveAndSurvivesItsPoles) {
  const struct {
    float accuracy, agility, chance;
  } cases[] = {{100, 100, 0.536f}, {50, 100, 0.345f}, {700, 100, 0.9907f}, {690, 100, 1}, {0, 0, 1}, {5, -3, 1}};
  for (const auto& [accuracy, agility, chance] : cases) {
    EXPECT_NEAR(AbilityDatabase::GetHitChance(accuracy, agility), chance, 0.001) << accuracy << " on " << agility;
  }
}

TEST_F(Resolution, AnAttackIsDodgedBlockedOrLands) {
  const Kit guard = "shield physicalblockchance=0.3";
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

TEST_F(Resolution, PowerAndCriticalHits) {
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
  const Kit thorny = "physicaldefense=100 thorns=2 thornsbonusdamage=5";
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

TEST_F(Resolution, Heals) {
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

TEST_F(Resolution, ADeathCountsOnceHoweverOftenTheBodyIsHit) {
  Fight({"handtohand1 *ChanceToKillOnCrit meleecritchance=1"}, {"life=50", ""});
  const ScriptedRandom random(std::vector<float>(40, kEven));
  Monster().statAmountsWithEquipBonuses.Set("agility", 0);
  AbilityDatabase::Instance->UseAbility(Ability("flurry"), 0, HeroCard(), MonsterCard());
  EXPECT_EQ(Hero().totalKills, 1);
  EXPECT_EQ(Monster(1).lifeCurrent, 750);
  EXPECT_TRUE(Achieved("Nope"));
  EXPECT_FALSE(Achieved("Flyswatter"));
}

TEST_F(Resolution, AbilitiesThatSetEachOtherOffComeToAnEndEveryTime) {
  Fight({"/echo /reecho"}, {"maximumlife=9000000 life=9000000"});
  for (const int uses : {101, 202}) {
    HeroCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Hero().DataGetTotalAbilityUsesInt(), uses);
  }
}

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
  const ScriptedRandom random({kNo, kLands, kPlain, kEven, kNo, kLands, kPlain, kEven});
  for (const int life : {800, 700}) {
    HeroCard().abilityCards[0]->UseAbility();
    EXPECT_EQ(Monster().lifeCurrent, life);
  }
}

TEST_F(Resolution, AMonsterCanBeMuggedTenTimes) {
  Fight({""}, {"maximumlife=9000 life=9000 agility=0"});
  const Inventory& bag = SaveFile::Instance->dungeonInventory;
  std::vector<int64_t> purse;
  for (int attempt = 0; attempt < 11; ++attempt) {
    AbilityDatabase::Instance->UseAbility(Ability("mug"), 0, HeroCard(), MonsterCard());
    purse.push_back(bag.currencyAmount);
  }
  EXPECT_GT(purse[9], purse[8]);
  EXPECT_EQ(purse[10], purse[9]);
}

}  // namespace
}  // namespace qm
