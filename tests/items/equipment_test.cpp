/*
 * Checks the figures derived from a piece or item: its stats, requirements, name, upgrade cost and
 * price. Piece and Item build the objects from the fixture's content, and the expected numbers are
 * worked out for that content. Several results also depend on shared state, namely the save with
 * its guild points and currency rate, the language and the stat database, so a test sets these
 * before it asks for the figure.
 */
#include <gmock/gmock.h>

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "characters/definitions/stat_info.h"
#include "engine/locale/localization.h"
#include "items/item_fixture.h"
#include "items/item_prices.h"
#include "screens/description/description_texts.h"

namespace qm {
namespace {

using EquipmentTest = ItemFixture;

TEST_F(EquipmentTest, BaseStatsGrowWithTierRarityAndPlusLevel) {
  const EquipPtr sword = Piece("sword", 4, "uncommon", 3);
  EXPECT_EQ(sword->GetBaseStat("meleeattack"), 64);
  EXPECT_EQ(sword->GetBaseStat("agility"), 23) << "quality lowers it, and it is rounded";
  EXPECT_FLOAT_EQ(sword->GetBaseStat("meleedelay"), 3.4f);
  EXPECT_EQ(sword->GetBaseStat("thorns"), 0);
  // An unknown rarity is no error: the stat is still calculated, and lacks what rarity and plus
  // level add to the 64 above.
  EXPECT_EQ(Piece("sword", 4, "nosuchrarity")->GetBaseStat("meleeattack"), 40);
}

// Agility appears twice, and the later roll of 1 counts. It gives 4.5, rounded to the even 4; the
// range shown is 0.5 to 1.5 times that, 2.25 to 6.75, and so 2 to 7. Percentages are not rounded
// to whole numbers.
TEST_F(EquipmentTest, BonusStatsRoundHalvesToEvenAndTheLastOfAKindCounts) {
  const EquipPtr sword =
      Piece("sword", 1, "uncommon", 0, {{"agility", 1.5f}, {"meleecritchance", 0.5f}, {"agility", 1}});
  EXPECT_EQ(sword->GetBonusStat("agility"), 4);
  EXPECT_FLOAT_EQ(sword->GetBonusStat("meleecritchance"), 0.075f);
  EXPECT_EQ(sword->bonusStatsOnEquip[0].GetStatRange(*sword), "<color=muted>[2-7]</color>");
  EXPECT_EQ(sword->bonusStatsOnEquip[1].GetStatRange(*sword), "<color=muted>[7.5-22.5]</color>");

  float visited = 0;
  sword->ForEachBonusStat([&](const StatInfo&, float amount) { visited += amount; });
  // The sum is 4 + 0.075. Had the first agility bonus been visited too, its 7 would be included.
  EXPECT_FLOAT_EQ(visited, 4.075f);
}

TEST_F(EquipmentTest, ABonusShownWithoutItsNumberKeepsItsSignsAndName) {
  // No stat of the content hides its number with a sign to keep, so one is made so here.
  StatInfo& crit = const_cast<StatInfo&>(*StatDatabase::Instance->GetStat("meleecritchance"));
  StatInfo& agility = const_cast<StatInfo&>(*StatDatabase::Instance->GetStat("agility"));
  struct Case {
    StatInfo& stat;
    bool showNumber, showPlus;
    std::string amount;
  };
  const Case cases[] = {
      {crit, true, true, "+7.5%"}, {crit, false, true, "+%"},   {crit, false, false, "%"},
      {agility, true, true, "+7"}, {agility, false, true, "+"}, {agility, false, false, ""},
  };
  for (const Case& c : cases) {
    c.stat.showNumber = c.showNumber;
    c.stat.showPlus = c.showPlus;
    // The rolls are chosen to give the amounts in the table: 1.5 × 4.5 is 6.75, shown as 7, and
    // half of 15% is 7.5%.
    const EquipPtr sword =
        Piece("sword", 1, "uncommon", 0, {{c.stat.statID, c.stat.statID == "agility" ? 1.5f : 0.5f}});
    const std::string line = fmt::format("{}{}{}", c.amount, c.amount.empty() ? "" : " ", c.stat.GetName());
    // The tag ends around the line must match too, so a stray sign or a space left by a missing
    // amount makes the search fail.
    EXPECT_NE(DescriptionTexts::GetEquipDescription(*sword, InventoryMode::Sell).find(">" + line + "<"),
              std::string::npos)
        << line;
    // The stats outlive the case, so the flags are switched on again before the next piece is
    // made.
    c.stat.showNumber = c.stat.showPlus = true;
  }
}

TEST_F(EquipmentTest, UtilityFiguresApplyEachBonusInTurn) {
  const EquipPtr potion =
      Piece("potion", 1, "common", 0, {{"uses", 1}, {"effectivenessbonus", 1.5f}, {"cooldownreduction", 1}});
  EXPECT_EQ(potion->GetUtilityItemUses(), 3) << "2.9 is truncated before the bonus";
  EXPECT_EQ(potion->GetUtilityItemEffectiveness(), 63);
  EXPECT_FLOAT_EQ(potion->GetUtilityCooldown(), 18);
}

// A unique piece of tier 5 asks for level 50, so 49 is one short, though it is enough for an
// ordinary sword of the same tier. One ascension lifts the demand altogether, while the text goes
// on naming level 50.
TEST_F(EquipmentTest, UniqueLegendariesAskTenLevelsATierUnlessTheSkillIsAscended) {
  Character& hero = *Save().characterRoster.front();
  hero.SetSkillLevel("swords", 49);
  EXPECT_TRUE(Piece("sword", 5)->MeetsRequirementsToEquip(hero));
  const EquipPtr quill = Piece("quill", 5, "legendary");
  EXPECT_FALSE(quill->MeetsRequirementsToEquip(hero));
  hero.skillAscends.Set("swords", 1);
  EXPECT_TRUE(quill->MeetsRequirementsToEquip(hero));

  SetText("SkillSwordsName", "Swords");
  EXPECT_EQ(quill->GetRequiredSkillsForEquipInfo(false), "Swords Lv 50");
  EXPECT_EQ(quill->GetRequiredSkillsForEquipInfo(true), "Swords Lv ??");
  EXPECT_EQ(quill->GetUniqueLegendaryEffectAmount("NoTrapDamage"), 12.5f);
  EXPECT_EQ(quill->GetUniqueLegendaryEffectEPTotal(), 35);
}

TEST_F(EquipmentTest, NamesTakeTheirTierWordAndFollowTheLanguage) {
  SetText("ItemCapeName", "{x1} Cape");
  SetText("ItemCapesTierName4", "Silken");
  SetText("ItemOreName", "{x} Ore");
  SetText("ItemUtilityTierName2", "Fine");
  SetText("ItemRationName", "Ration {x}");
  SetText("ItemQuillName", "Quill {x}");
  // The tier word for the cape comes from its own group of names and the ore's from the utility
  // group. A unique piece has no tier word, so its placeholder stays as written, and the ration
  // gets a plain number.
  EXPECT_EQ(Piece("cape", 4, "uncommon", 2)->GetDisplayName(), "<color=green>Silken Cape +2</color>");
  EXPECT_EQ(Piece("quill", 4, "legendary")->GetDisplayName(), "<color=red>Quill {x}</color>");
  EXPECT_EQ(Item("ore")->GetName(), "Fine Ore");
  EXPECT_EQ(Item("ration")->GetName(), "Ration 1");

  SetText("ItemRationName", "Comida {x}");
  Localization::Current().SetLanguage(Language::kPortuguese);
  EXPECT_EQ(Item("ration")->GetName(), "Comida 1");
}

// A roll is perfect at 1.5, and 1.49 is not. That one roll doubles the modifier from 3 to 6, and
// when both are perfect, what remains above 1.5 is due to the plus level.
TEST_F(EquipmentTest, UpgradesCostMoreForEveryImperfectRoll) {
  const EquipPtr sword = Piece("sword", 4, "rare", 1, {{"agility", 1.5f}, {"meleeattack", 1.49f}});
  EXPECT_FLOAT_EQ(sword->GetUpgradeCostModifierWithoutPlusAndPerfects(), 1.5f);
  EXPECT_FLOAT_EQ(sword->GetUpgradeCostModifier(), 6);
  sword->RerollAllBonusStatNumbers(true);
  EXPECT_TRUE(sword->AreBonusStatRollsPerfect());
  EXPECT_FLOAT_EQ(sword->GetUpgradeCostModifier(), 3);
}

// The rate changes some prices and leaves others alone: ore sells for 1 even at a rate of 3. An
// uncommon sword is worth 123, and at half the rate 61.5, rounded to 62. Modes in which nothing is
// traded give 0.
TEST_F(EquipmentTest, PricesDependOnKindModeAndCurrencyRate) {
  const struct {
    ItemPtr item;
    InventoryMode mode;
    float rate;
    int price;
  } cases[] = {
      {Piece("sword", 4, "rare", 3, {{"agility", 1}}), InventoryMode::Buy, 0.5f, 6620},
      {Piece("sword", 1, "uncommon"), InventoryMode::Sell, 1, 123},
      {Piece("sword", 1, "uncommon"), InventoryMode::Dismantle, 0.5f, 62},
      {Piece("sword", 1, "uncommon"), InventoryMode::UpgradeEquip, 1, 0},
      {Piece("sword"), InventoryMode::Sell, 1, 1},
      {Piece("sword", 4, "common", 3), InventoryMode::Sell, 2, 396},
      {Piece("sword"), InventoryMode::Gamble, 2, 500},
      {Piece("cape"), InventoryMode::Gamble, 1, 1},
      {Item("ore"), InventoryMode::Buy, 3, 9},
      {Item("ore"), InventoryMode::Sell, 3, 1},
      {Item("ration"), InventoryMode::Sell, 3, 75},
      {Item("ration"), InventoryMode::Equipment, 1, 0},
  };
  for (const auto& test : cases) {
    Save().worldCurrencyRate = test.rate;
    EXPECT_EQ(GetValueOfItem(*test.item, test.mode), test.price) << "case " << &test - cases;
  }
}

TEST_F(EquipmentTest, TheGuildBoardChangesShopPricesAndDropChances) {
  Save().guildUpgradePoints = {
      {"shopbuyprice", 1}, {"shopsellprice", 1}, {"weapondroprate", 1}, {"materialdroprate", 1}};
  EXPECT_EQ(GetBuyingCost(*Item("ore"), InventoryMode::Buy, 10), 70);
  // Ten single purchases cost 10 × 7. The stack costs 68, which no whole price per piece could
  // give, so it is multiplied first and rounded afterwards.
  EXPECT_EQ(GetStackBuyingCost(*Item("ore"), InventoryMode::Buy, 10), 68);
  // The proceeds exceed the largest 32-bit integer, 2,147,483,647, and have to be calculated in 64
  // bits.
  EXPECT_EQ(GetSellingProceeds(*Item("ration"), 100'000'000), 3'800'000'000);
  EXPECT_EQ(Kind("sword").GetSpecificTypeDropChance(), 0.25f);
  EXPECT_EQ(Kind("shield").GetSpecificTypeDropChance(), 0);
  EXPECT_EQ(Item("ore")->GetInfo().GetSpecificTypeDropChance(), 0.5f);
}

// Loading must not fail on such figures. The tier is limited to 13, a negative counter becomes 0,
// and of the three bonuses only agility is kept, its NaN roll read as 0. The huge plus level makes
// the value stop at the largest integer instead of wrapping round.
TEST_F(EquipmentTest, AbsurdSavedFiguresAreTamed) {
  EquipItemObject sword;
  sword.LoadFromXml(
      Xml(R"(<item itemname="sword" tier="99" plusmodifier="2147483647" timesmodsrerolled="-4"><bonusstats>
    <statbonus statid="agility" statroll="NaN"/><statbonus statid="luck" statroll="1"/><statbonus statid="meleedelay"/>
    </bonusstats></item>)"));
  EXPECT_EQ(sword.tier, 13);
  EXPECT_EQ(sword.timesModsRerolled, 0);
  ASSERT_EQ(sword.bonusStatsOnEquip.size(), 1u);
  EXPECT_EQ(sword.bonusStatsOnEquip[0].statRoll, 0);
  EXPECT_EQ(sword.GetValue(), INT32_MAX);
}

}  // namespace
}  // namespace qm
