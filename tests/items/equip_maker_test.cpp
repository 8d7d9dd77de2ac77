/*
 * Checks how equipment is made: which rarity a roll gives, when a legendary turns unique, which
 * bonus stats a piece can draw and what the gamble shop keeps in stock. EquipMaker builds the
 * pieces, while StatDatabase adds and rerolls their bonuses. Where one draw decides, a
 * ScriptedRandom supplies it; where a share matters, a thousand draws are counted within a margin.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "characters/definitions/stat_database.h"
#include "items/item_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using EquipMakerTest = ItemFixture;

// Keeps the order of the slots, so a test can tell which bonus was replaced and which was
// appended.
std::vector<std::string> BonusIDs(const EquipItemObject& piece) {
  std::vector<std::string> ids;
  for (const StatBonusOnItem& bonus : piece.bonusStatsOnEquip) ids.push_back(bonus.statID);
  return ids;
}

// The minimum is an index into the rarities, so 2 lifts a roll of 0.9 from common to rare. Magic
// find and legendary points widen the chances: 0.015 is rare without a point and legendary with
// one.
TEST_F(EquipMakerTest, TheRarestRarityThatCoversTheRollWins) {
  const struct {
    float roll;
    float magicFind;
    int minimum;
    int legendaryPoints;
    std::string_view rarity;
  } cases[] = {
      {0.9f, 0, 0, 0, "common"}, {0.29f, 0, 0, 0, "uncommon"},   {0.29f, 1, 0, 0, "rare"},  {0.9f, 0, 2, 0, "rare"},
      {0.015f, 0, 0, 0, "rare"}, {0.015f, 0, 0, 1, "legendary"}, {0, 9, 0, 0, "legendary"},
  };
  for (const auto& test : cases) {
    // Written for each case, so that the point of the sixth does not carry over into the seventh.
    Save().guildUpgradePoints["legendarydroprate"] = test.legendaryPoints;
    ScriptedRandom random({test.roll});
    EXPECT_EQ(EquipMaker::Instance->GetRandomRarity(test.magicFind, test.minimum).rarityID, test.rarity)
        << "case " << &test - cases;
  }
}

TEST_F(EquipMakerTest, OneLegendaryInTenTurnsUniqueButNeverAUtilityItem) {
  const auto uniquesOfAThousand = [](std::string_view id, bool allowed) {
    int uniques = 0;
    for (int count = 0; count < 1000; ++count) {
      const EquipPtr piece = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(Kind(id), allowed, 0, 5, 3);
      EXPECT_EQ(piece->tier, 5);
      uniques += piece->IsUniqueLegendary();
    }
    return uniques;
  };
  // A chance of one in ten gives 100 with a standard deviation of about 9.5, so the margin of 35
  // is more than three and a half deviations.
  EXPECT_NEAR(uniquesOfAThousand("shield", true), 100, 35);
  EXPECT_EQ(uniquesOfAThousand("shield", false), 0);
  EXPECT_EQ(uniquesOfAThousand("potion", true), 0);
}

TEST_F(EquipMakerTest, AUniqueIsAlwaysLegendaryAndRollsOnlyAsManyStatsAsAreEligible) {
  const EquipPtr quill = EquipMaker::Instance->GenerateNewEquipFromSpecificEquip(Kind("quill"), false);
  EXPECT_TRUE(quill->IsLegendary());
  EXPECT_THAT(BonusIDs(*quill), testing::UnorderedElementsAre("meleeattack", "agility", "meleecritchance"));

  // The quill already holds its three eligible stats. Adding and rerolling find no candidate,
  // report false and leave the counter at 0.
  EXPECT_FALSE(StatDatabase::Instance->AddBonusStatToEquip(*quill));
  EXPECT_FALSE(StatDatabase::Instance->RerollBonusStatOnEquip(*quill, 0));
  EXPECT_EQ(quill->timesModsRerolled, 0);
  EXPECT_THAT(EquipMaker::Instance->GenerateGenericSpecificEquip(Kind("quill"))->bonusStatsOnEquip, testing::IsEmpty());
}

TEST_F(EquipMakerTest, BonusStatsAreDrawnByWeightFromTheListThatSuitsTheSlot) {
  int heavy = 0;
  for (int count = 0; count < 1000; ++count) {
    const StatBonusOnItem bonus = StatDatabase::Instance->GenerateBonusStatsForEquip(1, Kind("sword")).at(0);
    heavy += bonus.statID == "meleeattack";
    ASSERT_NEAR(bonus.statRoll, 1, 0.5);
  }
  EXPECT_NEAR(heavy, 800, 50);
  EXPECT_EQ(StatDatabase::Instance->GenerateBonusStatsForEquip(1, Kind("potion")).at(0).statID, "uses");
}

// A sword can draw from three stats. With meleeattack and agility present, the reroll can only
// bring meleecritchance, because the replaced stat is excluded as well. The added bonus can then
// only be meleeattack, so no scripted draw is needed.
TEST_F(EquipMakerTest, ARerollBringsANewStatAndKeepsTheRoll) {
  const EquipPtr sword = Piece("sword", 1, "rare", 0, {{"meleeattack", 1.25f}, {"agility", 1}});
  ASSERT_TRUE(StatDatabase::Instance->RerollBonusStatOnEquip(*sword, 0));
  EXPECT_EQ(sword->bonusStatsOnEquip[0].statRoll, 1.25f);
  EXPECT_EQ(sword->timesModsRerolled, 1);
  ASSERT_TRUE(StatDatabase::Instance->AddBonusStatToEquip(*sword));
  EXPECT_THAT(BonusIDs(*sword), testing::ElementsAre("meleecritchance", "agility", "meleeattack"));
}

TEST_F(EquipMakerTest, GambleStockFollowsTheTavernAndFavoursLowTiers) {
  ItemDatabase& items = *ItemDatabase::Instance;
  Save().townLocationLevels["tavern"] = 2;
  items.UpdateGambleShopItems();
  EXPECT_EQ(std::ranges::count(items.gambleItemList, &Kind("sword")), 10);
  EXPECT_EQ(std::ranges::count(items.gambleItemList, &Kind("shield")), 8);
  EXPECT_EQ(items.gambleItemList.size(), 18u);

  // Without a level the tavern stocks nothing, and the draw from the empty list gives nullptr.
  Save().townLocationLevels.clear();
  items.UpdateGambleShopItems();
  EXPECT_EQ(items.GetRandomEquipForGambling(), nullptr);
}

}  // namespace
}  // namespace qm
